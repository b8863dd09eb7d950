// The first stage, "QelPScene1-FP".
#pragma once

#include <string_view>

inline constexpr std::string_view kStage1SceneName = "QelPScene1-FP";

void registerStage1Scene();
