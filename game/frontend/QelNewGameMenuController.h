// The new-game chain of the story mode: the new-game panel, the mission, the difficulty, and the start button.
// It only records the choices in the two tentative values; starting the mission copies them into the real ones.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <string>
#include <vector>

#define QEL_SHARED_QelNewGameMenuController(X) \
    X(QelNewGameMenuController, std::string, missionActual, "Prologue") \
    X(QelNewGameMenuController, std::string, dificultadActual, "Normal") \
    X(QelNewGameMenuController, std::string, tempMissionActual, "") \
    X(QelNewGameMenuController, std::string, tempDificultadActual, "")

class Animator;
class AudioSource;
class QelIntroMainMenuController;

class QelNewGameMenuController : public Component {
public:
    QEL_SHARED_QelNewGameMenuController(QEL_DECLARE_SHARED)

    using Panel = std::vector<Ref<Animator>>; // bool "mostrarMenu"

    Ref<AudioSource> audioAceptar1;
    Ref<AudioSource> audioAceptar2;
    Ref<AudioSource> audioCancelar;
    bool activaNewGameMenu = false;
    Ref<QelIntroMainMenuController> scriptIntroMainMenuController;
    Ref<GameObject> canvasPartidaGuarda;
    Panel animMostrarMenusNewGame;
    float tempNewGameMenu = 0.5f; // the menu's story-mode timer, copied each frame
    Ref<GameObject> canvasSelectMission;
    bool activateSelectNewMission = false;
    Panel animSelectNewMission;
    float tempSelectMission = 0.5f; // 0 fully in, 0.5 fully out
    Panel animMissionSelected;      // also bool "selected"
    Ref<GameObject> ImageCartelMissionClassicDog;
    Ref<GameObject> ImageCartelNormal;
    Ref<GameObject> canvasSelectDifficulty;
    bool activateSelectNDifficulty = false;
    Panel animSelectDifficulty;
    float tempSelectDifficulty = 0.75f; // 0 fully in, 0.75 fully out
    Panel animsSelectDifficultyOriginal;
    Panel animExplicatioNormalDifficulty;
    Panel animExplicatioOriginalDifficulty;
    bool activateStartButton = false;
    Panel animStartButton;

    void onEnable() override;
    void onFrame() override;

    // Bound to the chain's buttons.
    void botonActivateSelectNewMission();
    void ButtonReturnToSelectGame();
    void PrologueSelectedButtonSelectDifficulty();
    void ButtonReturnToSelectMission();
    void NormalDifShowStartMissionButton();
    void OriginalDifShowStartMissionButton();

    // "Original" is offered once the Prologue has been finished on "Normal".
    static bool originalDisponible();

private:
    void pasoMision();
    void pasoDificultad();
    void eligeDificultad(const char* dificultad);
};
