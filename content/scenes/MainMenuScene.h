// The main menu "QelMainMenu": a door, a corridor and the hangar of the dog pilot's ship, seen through a camera
// that travels between spots; the story and settings panels take over at their own spots.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kMainMenuSceneName = "QelMainMenu";

// The scene that "Start Mission" asks for.
inline constexpr const char* kMainMenuMissionStart = "QelPIntroScene1-FP";
// Where a new mission begins: its opening cutscene, or the first stage in a build that has no opening yet.
std::string missionStart();

void registerMainMenuScene();
