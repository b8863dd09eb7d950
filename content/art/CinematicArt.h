// Vector looks of the cutscenes' own pieces: the warning sign over a ship.
#pragma once

inline constexpr const char* kCineWarningArt = "CineWarning"; // an amber triangle with "!", its top toward +z

void registerCinematicArt();
