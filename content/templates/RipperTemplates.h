// Templates of the final boss's shots and great beams.
#pragma once

#include "engine/scene/Template.h"

extern const Template ShotTurretAimed;    // "ShotTurretAimed": a red orb flying at where the hero was
extern const Template ShotTurretComet;    // "ShotTurretCometa": a violet comet that the hero's shots cannot stop
extern const Template ShotTurretStraight; // "ShotTurretStraight": an amber bolt straight down the field
extern const Template BeamFinal;          // "Beam_Final": the great beam, three strands of magenta fire
extern const Template BeamMAX;            // "Beam_MAX": the full-power beam, wider, redder and harder
