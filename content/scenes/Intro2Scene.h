// The cutscene before the snake stage, "QelPIntroScene2-FP": the hero crosses the outer belt and a space snake
// bursts out of its floor.
#pragma once

#include <string_view>

inline constexpr std::string_view kIntro2SceneName = "QelPIntroScene2-FP";

void registerIntro2Scene();
