// The splash "QelSplash": the scene the game starts in.
#pragma once

#include <string_view>

inline constexpr std::string_view kSplashSceneName = "QelSplash";

void registerSplashScene();
