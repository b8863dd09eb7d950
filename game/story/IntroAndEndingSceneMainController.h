// Ends the mission's opening (portrait) or its ending (landscape): once a scene event says so, the wingmen and
// the hero fly off one after another; the opening then changes scene, the ending silences its dialogs.
#pragma once

#include "engine/core/Component.h"

class ChangeScene;
class CinematicPortraitInstantiator;
class MasterDialogController;

class IntroAndEndingSceneMainController : public Component {
public:
    Ref<GameObject> instanciaNaveDog;
    Ref<CinematicPortraitInstantiator> scriptInstanciarCat;
    Ref<CinematicPortraitInstantiator> scriptInstanciarRizo;
    Ref<CinematicPortraitInstantiator> scriptInstanciarHawk;
    float contFinIntro = 2;
    bool empiezaFinIntro = false;
    bool escenaEnding = false;
    Ref<ChangeScene> scriptCambioEscena;
    Ref<MasterDialogController> scriptControlDialogos;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // For scene events: the end of the scene begins.
    void activaFinIntro();

private:
    void pasoApertura(float dt);
    void pasoEnding(float dt);
};
