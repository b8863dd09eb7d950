// The first stage's battle: boundary, scrolling field, the wave spawners and the pools they draw from.
#pragma once

#include "engine/core/Component.h"

#include <utility>
#include <vector>

class PortraitTIMEArrayInstantiator;
class Scene;
class Template;

// Builds the stage's pools before play, so that a kind's first appearance does not stall a frame.
class Stage1Waves : public Component {
public:
    std::vector<std::pair<const Template*, int>> reservas;

    void onStart() override;
};

// The six waves, in the order the stage's dialogs start them; each runs until a dialog stops it.
struct Stage1Battle {
    Ref<PortraitTIMEArrayInstantiator> w1, w2, w3, w4, w5, w6;
};

// Adds the boundary volume, the background layers and the wave spawners to stage 1.
Stage1Battle addStage1Battle(Scene& scene);
