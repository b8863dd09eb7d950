// The first stage's battle: boundary, scrolling field, the wave spawners and the pools they draw from.
#pragma once

#include "engine/core/Object.h"

class PortraitTIMEArrayInstantiator;
class Scene;

// The six waves, in the order the stage's dialogs start them; each runs until a dialog stops it.
struct Stage1Battle {
    Ref<PortraitTIMEArrayInstantiator> w1, w2, w3, w4, w5, w6;
};

// Adds the boundary volume, the background layers and the wave spawners to stage 1.
Stage1Battle addStage1Battle(Scene& scene);
