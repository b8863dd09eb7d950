// The mission banner over the opening: the mission, the difficulty and the crew's state build up while the stage
// timer and the hero's flight are held; a double tap withdraws it, then the intro music and the flight begin.
#pragma once

#include "engine/core/Component.h"

#include <string>

class Animator;
class AudioSource;
class CinematicPortraitHeroesMovement;
class DoubleTapDetect;
class Slider;
class Text;

class StartMissionController : public Component {
public:
    Ref<Animator> animMissionName;
    Ref<Animator> animDifficulty;
    Ref<GameObject> selectedNormalDif;
    Ref<GameObject> selectedOriginalDif;
    Ref<Animator> animDogStats;
    Ref<Animator> animAllyStats;
    Ref<GameObject> tapToContinue;
    Ref<DoubleTapDetect> scriptSaltarLetreroMision;
    Ref<GameObject> historyModeTapToStart;
    Ref<DoubleTapDetect> scriptSaltarPresentacion;
    float contadorMuestraMision = 4;
    Ref<CinematicPortraitHeroesMovement> scriptMovimientoNavePrincipal;
    Ref<Slider> ResultsDogSlider;
    Ref<Slider> ResultsCatSlider;
    Ref<Slider> ResultsRizoSlider;
    Ref<Slider> ResultsHawkSlider;
    Ref<Text> ResultsLiveText;
    bool finalizaMissionIntro = false;
    float contRetiraTodo = 2;
    Ref<AudioSource> altavozMusica;
    std::string musicaIntroudccion;
    float volumenOriginalAltavoz = 1;

    void onStart() override;
    void onFrame() override;

    // For the banner's tap detector: the banner is dismissed.
    void saltarpantallaMission();

private:
    void construye(float dt);
    void retira(float dt);
    void presentacion();
    void retenEscena();
    void actualizaEstado();
    void muestraPaneles(bool on);
};
