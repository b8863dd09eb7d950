// Holds the main menu still until the scene has faded in, and starts the menu at full speed with sound on.
#pragma once

#include "engine/core/Component.h"

class FadeScene;
class QelIntroMainMenuController;
class QelNewGameMenuController;

class ControlaMainMenu : public Component {
public:
    Ref<FadeScene> scriptFadeCanvasController;
    Ref<QelIntroMainMenuController> scriptIntroMainMenu;
    Ref<QelNewGameMenuController> scriptNewGameController;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void sigueFundido();
};
