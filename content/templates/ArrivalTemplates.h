// Templates of what arrives in stage 1 besides the waves: the villain's fly-by and the jump gate to the next scene.
#pragma once

#include "engine/scene/Template.h"

extern const Template RipperFlyBy;      // "RipperFlyBy": the villain's hull passing far under the play plane
extern const Template ChangeSceneGate;  // "ChangeSceneGate": the portal that ends the stage on the ship's contact

// Where the jump gate of stage 1 leads.
inline constexpr const char* kStage1NextScene = "QelPIntroScene2-FP";
