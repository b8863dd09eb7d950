// The main menu's saved-game panel: where a saved game resumes (stage, checkpoint), the health and energy bars,
// score, lives and difficulty, in the game's language; also the notice of a saved game and the walking hero.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <string>
#include <vector>

#define QEL_SHARED_SavedGameStatsController(X) \
    X(SavedGameStatsController, bool, RewardScreenPrologueCompletadoNORMAL, false) \
    X(SavedGameStatsController, bool, RewardScreenPrologueCompletadoORIGINAL, false)

class Animator;
class AudioSource;
class QelNewGameMenuController;
class SaveScript;
class Slider;
class Text;

class SavedGameStatsController : public Component {
public:
    QEL_SHARED_SavedGameStatsController(QEL_DECLARE_SHARED)

    using Panel = std::vector<Ref<Animator>>; // bool "mostrarMenu"

    Ref<AudioSource> audioAceptar2;
    Ref<AudioSource> audioCancelar;
    Ref<QelNewGameMenuController> scriptNewGameMenuController;
    Panel animMostrarMenusContinueGame;
    float tempNewGameMenu = 0.5f;
    float tempSelectMission = 0.5f;
    Panel animBotonConfirmarCont;
    Ref<GameObject> savedDificultyNormal;
    Ref<GameObject> savedDificultyOriginal;
    Ref<GameObject> ImageCartelNormal;
    Ref<GameObject> ImageCartelMissionClassicDog;
    Ref<Text> SavedScene;
    Ref<Text> SavedCheckpoint;
    Ref<Slider> SavedEnergyDogSlider;
    Ref<Slider> SavedEnergyCatSlider;
    Ref<Slider> SavedEnergyRizoSlider;
    Ref<Slider> SavedEnergyHawkSlider;
    Ref<Text> SavedScoreText;
    Ref<Text> SavedLivesText;
    Ref<SaveScript> scriptGuardado;
    Ref<GameObject> DogPaseandoControlRoom;        // animator: trigger "Animate", a state tagged "Animated"
    Ref<GameObject> ClassicDogPaseandoControlRoom;
    Ref<GameObject> avisoPartidaBorrada;           // shown while a saved game exists

    void onStart() override;
    void onFrame() override;

    // Bound to the continue button and to the back button of the confirmation.
    void buttonActivarBotonConfirmar();
    void buttonDesactivarBotonConfirmar();

    // The texts of a stage and of a checkpoint in it; empty for a name that is not one of the three stages.
    static const char* textoFase(const std::string& escena, bool es);
    static const char* textoCheckpoint(const std::string& escena, float checkpoint, bool es);

private:
    bool hayPartida() const;
    void muestraPartida();
    void aviso();
    void perroPaseando();
};
