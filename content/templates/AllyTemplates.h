// Templates of the wingmen of stage 1, RIZO's rescue event, their shots and the warning arrows.
#pragma once

#include "engine/scene/Template.h"

extern const Template AllyCAT;        // "Ally_CAT": enters from the right, 40 s beside the hero
extern const Template AllyHAWK;       // "Ally_HAWK": enters from the left, 40 s beside the hero
extern const Template EventoRizo;     // "Evento_Rizo": RIZO_Ship with Perseguidor1 and Perseguidor2 on his tail
extern const Template ShotAlly;       // "ShotAlly": a wingman's bolt
extern const Template ShotAllyOver;   // "ShotAllyOver": the bolt after a weapon power-up
extern const Template ShotChaser;     // "ShotChaser": the chasers' shot, fired up the field at RIZO
extern const Template WarningRight;   // "WarningRight": blinking arrow at the right edge
extern const Template WarningLeft;    // "WarningLeft": blinking arrow at the left edge
