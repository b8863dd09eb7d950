// The final game over "QelGameOver": the final score, a wingman's farewell, then the main menu.
#pragma once

#include <string_view>

inline constexpr std::string_view kGameOverSceneName = "QelGameOver";

void registerGameOverScene();
