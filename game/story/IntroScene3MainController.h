// Runs the cutscene before the final stage: holds the villain's ship while it arrives, keeps the squad's warnings up
// and the music silent while it is above the screen, plays its music once it is in view, and at the end sends the
// wingmen off one after another, then the hero, slower, and changes scene.
#pragma once

#include "engine/core/Component.h"

#include <string>

class AudioSource;
class ChangeScene;
class CinematicPortraitInstantiator;
class FinalBossRipperController;

class IntroScene3MainController : public Component {
public:
    std::string saleFinalBossMusicClip;
    Ref<AudioSource> altavozMusica;
    float volumenAltavoz = 1;
    Ref<GameObject> instanciaNaveDog;
    Ref<CinematicPortraitInstantiator> scriptInstanciarCat;
    Ref<CinematicPortraitInstantiator> scriptInstanciarRizo;
    Ref<CinematicPortraitInstantiator> scriptInstanciarHawk;
    Ref<CinematicPortraitInstantiator> scriptInstaciarBoss;
    Ref<FinalBossRipperController> scriptControlFinalBoss;
    bool musicaCambiada = false;
    bool empiezaFinIntro = false;
    Ref<ChangeScene> scriptCambioEscena;
    float contFinIntro = 2;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // For scene events: the end of the cutscene begins.
    void activaFinIntro();
    // Keeps the villain from starting its fight: its first phase waits, its sway stays small.
    void nopermitasempezar();

private:
    void pasoFinal(float dt);
    void musicaYAvisos(const GameObject& boss, float dt);
    void avisos(bool mostrar);
};
