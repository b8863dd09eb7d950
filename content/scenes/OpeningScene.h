// The mission's opening "QelPIntroScene1-FP": the mission banner, then the hero and the wingmen meet up on the
// way to the first stage.
#pragma once

#include <string_view>

inline constexpr std::string_view kOpeningSceneName = "QelPIntroScene1-FP";

void registerOpeningScene();
