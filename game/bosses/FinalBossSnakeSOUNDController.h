// A snake's voice: one speaker, its clip chosen each frame from the snake's animation state.
#pragma once

#include "engine/core/Component.h"

#include <string>

class Animator;
class AudioSource;

class FinalBossSnakeSOUNDController : public Component {
public:
    std::string clipbreathSnake;
    std::string clipsalidaSerpiente;
    std::string mordiscoSerpiente;
    std::string lanzaVeneno;
    std::string danyoSerpiente;
    std::string muerteSerpiente;
    Ref<Animator> SnakeAnimatorController;
    Ref<AudioSource> altavozSerpiente;

    void onStart() override;
    void onFrame() override;

private:
    void suena(const std::string& clip);
};
