// Vector looks of the cutscenes' own pieces: the warning sign over a ship, and the snake that bursts out of the
// belt's floor before the snake stage.
#pragma once

inline constexpr const char* kCineWarningArt = "CineWarning"; // an amber triangle with "!", its top toward +z
inline constexpr const char* kCineSnakeHeadArt = "CineSnakeHead";   // jaws toward local +z
inline constexpr const char* kCineSnakePlateArt = "CineSnakePlate"; // one armoured ring of the body

void registerCinematicArt();
