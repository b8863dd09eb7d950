// The reward room: a congratulation in the dark, the fade-in on a lever, the lever pulled by a swipe, the rarity
// bar filling up to the prize's rarity, the door opening and the camera gliding to the prize, its box and its
// explanation, and a double tap to leave (into this room again when a second prize follows).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

#include <string>
#include <vector>

#define QEL_SHARED_QelRewardMenuController(X) \
    X(QelRewardMenuController, std::string, actualRewardSelected, "NewDog")

class Animator;
class AudioSource;
class ChangeScene;
class DialogController;
class DoubleTapDetect;
class FadeScene;
class Slider;
class SwipeManager;

class QelRewardMenuController : public Component {
public:
    QEL_SHARED_QelRewardMenuController(QEL_DECLARE_SHARED)

    float contadorDialogo = 0;
    std::string rarezaRegaloSeleccionado = "Leg";
    Ref<AudioSource> levelMusic;
    Ref<SwipeManager> scriptSwipe;
    Ref<FadeScene> scriptControlaFade;
    bool desbloqueaFade = false;
    Ref<ChangeScene> scriptCambioNivel;
    std::vector<Ref<DialogController>> scriptsRewardDialog;
    int numdialogoAleatorioReward = 0;
    float tiempoMuestraDialogo = 1;
    Ref<Animator> animRetirarPalanca;   // bool "retirarPalanca"
    Ref<Animator> animatorLevel;        // bool "activarPalanca"; its audio source is the lever's sound
    bool palancaLanzada = false;
    float contPalanca = 1.5f;
    Ref<Animator> animatorRewardBar;    // bool "showRewardBar"
    Ref<Animator> animRellenaRewardBar; // bools "commonReward" ... "legendaryReward"; its audio source fills
    Ref<Animator> animCommonRewardText; // each label: bool "rarityTextActivate", and its sound
    Ref<Animator> animRareRewardText;
    Ref<Animator> animEpicRewardText;
    Ref<Animator> animLegendaryRewardText;
    Ref<Slider> sliderRewardBar;        // 0 to 100
    bool preparaAbrirPuerta = false;
    float contAbrirPuerta = 2;
    Ref<GameObject> pullTheLeverText;

    // Camera path and door, as in the main menu.
    Ref<GameObject> tweenableCamera;
    std::vector<Ref<GameObject>> positions;
    float smoothing = 7;
    Ref<GameObject> posOriginalMainMenu;
    Ref<AudioSource> audioMovement;
    bool bloqueaPulsacion = false;
    bool activaTransicion = false;
    int _currentPosition = 0;
    int nextPosition = 0;
    Ref<GameObject> abrirPuerta;
    Ref<GameObject> nextPositionDoor;
    Ref<GameObject> closePositionDoor;
    bool cerrarPuerta = true;
    float doorSmothing = 2;
    Ref<AudioSource> audioAbrirCerrarPuerta;
    bool puertaAbierta = false;

    bool RewardNewZuzOdivoTrophy = false;
    Ref<GameObject> newZuzOdivoReward;
    Ref<Animator> animNewZuzOdivoRw; // bool "selected"; its audio source is the trophy's sound
    Ref<Animator> animGetNewDogBox;  // bool "showBox"
    Ref<Animator> animGetNewDogBoxExplication;
    bool RewardMeteorFieldDifficulty = false;
    Ref<GameObject> prologueDifficultyReward;
    Ref<GameObject> cartelMissionMeteorEsp;
    Ref<GameObject> cartelMissionMeteorIng;
    Ref<Animator> animGetDifficultyMeteorBox;
    Ref<Animator> animGetDifficultyMeteorBoxExplication;
    bool RewardClassicZuzOdivoTrophy = false;
    Ref<GameObject> classicZuzOdivoReward;
    Ref<Animator> animClassicZuzOdivoRw;
    Ref<Animator> animGetClassicDogBox;
    Ref<Animator> animGetClassicDogBoxExplication;
    Ref<Animator> animTapToContinue; // bool "muestraScore"
    float temporizadorRewardMenu = 3;
    Ref<DoubleTapDetect> scriptTapToFinish;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Pulls the lever; bound to the swipe detector.
    void MuevePalanca();
    // Lets the scene fade in once the congratulation has ended; bound to the dialogs.
    void permiteMostrarEscenaReward();
    // Sends the camera back along its path.
    void desactivaTransicionInicial();

    // The rarity a prize shows: "Rar", "Epic" or "Leg"; "Leg" for anything else.
    static const char* rarezaDe(const std::string& premio);

private:
    void eligePremio();
    void pasoDialogo();
    void pasoFade();
    void pasoRareza();
    void pasoPalanca();
    void pasoPuerta();
    void pasoCamino();
    void pasoPresentacion();
    void presenta(const Ref<Animator>& caja, const Ref<Animator>& explicacion, const Ref<Animator>& trofeo);
    DialogController* dialogoElegido() const;

    void SetPositionPositive(int positionID);
    void SetPositionNegative(int positionID);
    Routine MoveToPosition(int positionID, bool forward);
    Routine MoveDoorToPosition();
    Routine CloseDoor();
    bool validIndex(int i) const { return i >= 0 && i < static_cast<int>(positions.size()); }
};
