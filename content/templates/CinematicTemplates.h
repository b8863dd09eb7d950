// Templates of the ships that fly on their own in the cutscenes, the ending and the game over: the hero and each
// wingman in its own look, portrait and landscape.
#pragma once

#include "engine/scene/Template.h"

// Portrait cutscenes: CinematicPortraitHeroesMovement, each with a warning sign over it.
extern const Template CineDogP;  // "Cine_DOG", tagged "Player"; rest (0, -5)
extern const Template CineCatP;  // "Cine_CAT"; rest (3, -3)
extern const Template CineHawkP; // "Cine_HAWK"; rest (-3, -3)
extern const Template CineRizoP; // "Cine_RIZO"; rest (0, -1)

// The villain's capital ship arriving from above in the cutscene before the final stage: its look, turrets
// and engines, gliding down to its station; no weapons.
extern const Template RipperCine; // "Ripper_Cine"; station (-0.5, 5) at height 4.5

// The ground bursting open under the snake: the torn hole and a cloud of grit, gone after 4 s.

// Landscape scenes, facing right: CinematicGameOverAllyMovement. The hero's first animated child is its warning.
extern const Template CineDogL;  // "Cine_DOG_L", tagged "Player"; rest (-3, 0)
extern const Template CineDogLHome; // "Cine_DOG_L_Home": the same without its warning sign, for the ending
extern const Template CineCatL;  // rest (-1, 3)
extern const Template CineHawkL; // rest (-4, 0)
extern const Template CineRizoL; // rest (-1, -3)

// The game over's wingmen, facing left: they come in from the right and leave by the left; they rest higher up.
extern const Template CineCatGO;
extern const Template CineHawkGO;
extern const Template CineRizoGO;
