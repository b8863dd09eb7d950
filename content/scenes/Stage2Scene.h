// The snake stage, "QelPScene2-FP": the landscape flight along the asteroid belt against the two space snakes.
#pragma once

#include <string_view>

inline constexpr std::string_view kStage2SceneName = "QelPScene2-FP";
// Where the gate at the end of the belt leads.
inline constexpr std::string_view kStage2NextScene = "QelPIntroScene3-FP";

void registerStage2Scene();
