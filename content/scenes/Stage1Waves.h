// The first stage's battle: boundary, scrolling field, waves, and the timed events that run them.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <utility>
#include <vector>

class GameController;
class Scene;
class Template;

// Fires scene events by the stage timer.
class Stage1Waves : public Component {
public:
    struct Paso {
        float tiempo; // stage timer, seconds
        std::function<void()> accion;
    };
    std::vector<Paso> pasos; // in time order
    Ref<GameController> scriptGameController;
    // Pools built before play, so that a kind's first appearance does not stall a frame.
    std::vector<std::pair<const Template*, int>> reservas;

    void onStart() override;
    void onFrame() override;

    // Switches the portrait weapon back on as soon as the ship's entry flight is over.
    void rearmaJugador() { rearmePendiente_ = true; }

private:
    size_t siguiente_ = 0;
    bool rearmePendiente_ = false;
};

// Adds the boundary volume, the background layers, the wave spawners and their timetable to stage 1.
void addStage1Battle(Scene& scene);
