// The first-run language screen "QelLanguageSelect".
#pragma once

#include <string_view>

inline constexpr std::string_view kLanguageSelectSceneName = "QelLanguageSelect";

void registerLanguageSelectScene();
