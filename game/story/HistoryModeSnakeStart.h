// The snake stage's script: resumes the fight at a checkpoint, holds the first wave for the opening dialog, and
// steps the dialogs of the wounded snake and of the end of the level.
#pragma once

#include "engine/core/Component.h"

#include <string>

class AudioSource;
class DialogController;
class LandsapeGameController;
class MasterDialogController;

class HistoryModeSnakeStart : public Component {
public:
    bool permitirEmpezarEljuego = false;
    Ref<LandsapeGameController> scriptLandscapeGamecontroller;
    Ref<MasterDialogController> scriptControlCheckpointEscena;
    Ref<DialogController> scriptdialogoSerpienteDanyada1;
    Ref<DialogController> scriptdialogoSerpienteDanyada2;
    Ref<DialogController> scriptDialogoFinNivel;
    Ref<AudioSource> musicaFase;
    std::string checkpointAudioClip;

    void onStart() override;
    void onFrame() override;

    void compruebaCheckpoint();
    // Bound to dialog events: the opening dialog lets the stage start, or holds it.
    void permitirEmpezar();
    void nopermitasempezar();

private:
    // Steps `dialogo` while the rest is under way and its checkpoint is not stored yet.
    void avanzaHerida(bool descansando, float checkpoint, const Ref<DialogController>& dialogo);
};
