// The final stage, "QelPScene3-FP": the fight against the villain's capital ship.
#pragma once

#include <string_view>

inline constexpr std::string_view kStage3SceneName = "QelPScene3-FP";
// Where the mission goes once the boss is gone.
inline constexpr std::string_view kEndingSceneName = "QelPEndingScene-FP";

void registerStage3Scene();
