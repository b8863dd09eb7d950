// The stage pause menu: freezes the game, shows the ship's and the wingmen's figures, and resumes, restarts the
// attempt or leaves for the main menu. Escape (the desktop's key and a phone's back button) toggles it, and the
// app going to the background opens it.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <string>

class ChangeScene;
class GameController;
class Slider;
class Text;

#define QEL_SHARED_PauseMenuController(X) \
    X(PauseMenuController, bool, pauseMenuEnabled, false)

class PauseMenuController : public Component {
public:
    QEL_SHARED_PauseMenuController(QEL_DECLARE_SHARED)

    Ref<GameObject> pauseCanvas;
    Ref<GameController> scriptGameController;
    Ref<GameObject> selectedNormalDif;
    Ref<GameObject> selectedOriginalDif;
    Ref<Slider> PauseDogSlider;
    Ref<Slider> PauseCatSlider;
    Ref<Slider> PauseRizoSlider;
    Ref<Slider> PauseHawkSlider;
    Ref<Text> PauseScoreText;
    Ref<Text> PauseLiveText;
    Ref<GameObject> restartLevelButton;
    Ref<ChangeScene> scriptChangeScene;
    std::string nombreMenuPrincipal;

    // First of every frame, so that a pause opened by a key or by the app leaving the screen holds for the
    // whole frame and no component steps in a half-paused one.
    PauseMenuController() { setExecutionOrder(-200); }

    void onStart() override;
    void onFrame() override;

    // Bound to the HUD's pause button and the panel's buttons.
    void ActivaMenuPause();
    void ResumeGame();
    void RestartLevel();
    void ExitGame();

    // Steps of every frame, also while paused.
    void controlaStatsMenuPausa();
    void controlaDificultadSeleccionada();
    void restartButtonController();

private:
    void controlaTeclaPausa();
    void controlaSegundoPlano();
};
