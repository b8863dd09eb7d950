// The loading scene "QelLoadingScreen" that every change of scene passes through.
#pragma once

#include <string_view>

inline constexpr std::string_view kLoadingSceneName = "QelLoadingScreen";

void registerLoadingScene();
