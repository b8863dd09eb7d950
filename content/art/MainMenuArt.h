// The main menu room: the door in its wall, the corridor's ribs and panels, the hangar with its window, the
// ship's cradle and the consoles.
#pragma once

inline constexpr const char* kMenuDoorArt = "MenuDoor";
inline constexpr const char* kMenuDoorWallArt = "MenuDoorWall";
inline constexpr const char* kMenuRibArt = "MenuCorridorRib";
inline constexpr const char* kMenuSideWallArt = "MenuSideWall";     // a wall segment, local x along the depth
inline constexpr const char* kMenuFloorArt = "MenuFloor";           // local z along the depth
inline constexpr const char* kMenuCeilingArt = "MenuCeiling";
inline constexpr const char* kMenuHangarWallArt = "MenuHangarWall"; // the far wall, with the window to space
inline constexpr const char* kMenuMouthArt = "MenuCorridorMouth";   // where the corridor opens into the hangar
inline constexpr const char* kMenuCradleArt = "MenuShipCradle";
inline constexpr const char* kMenuConsoleArt = "MenuConsole";
inline constexpr const char* kMenuBoardArt = "MenuMissionBoard";

// The corridor's and the hangar's cross-sections (half sizes in x and z), and where each lies along the depth.
inline constexpr float kCorridorHalfX = 5.0f, kCorridorHalfZ = 7.0f;
inline constexpr float kHangarHalfX = 9.0f, kHangarHalfZ = 14.0f;
inline constexpr float kMenuSegment = 3.0f; // depth of one wall segment

void registerMainMenuArt();
