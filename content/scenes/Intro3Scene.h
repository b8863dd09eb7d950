// The cutscene before the final stage, "QelPIntroScene3-FP": the squad regroups and the villain's ship arrives.
#pragma once

#include <string_view>

inline constexpr std::string_view kIntro3SceneName = "QelPIntroScene3-FP";

void registerIntro3Scene();
