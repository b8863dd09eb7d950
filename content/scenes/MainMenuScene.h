// The main menu "QelMainMenu": a door, a corridor and the hangar of the dog pilot's ship, seen through a camera
// that travels between spots; the story and settings panels take over at their own spots.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kMainMenuSceneName = "QelMainMenu";

void registerMainMenuScene();
