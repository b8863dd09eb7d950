// The results screen that turns what is left into score: its panels slide in one after another, then the ship's
// health, the lives and the allies' energy are counted into bonus points, and a double tap leaves, to the reward
// room the first time the mission is finished on a difficulty.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_FinalResultsScreenController(X) \
    X(FinalResultsScreenController, bool, primeraVezFinalizadoPrologueNormal, false) \
    X(FinalResultsScreenController, bool, primeraVezFinalizadoPrologueOriginal, false)

class Animator;
class ChangeScene;
class DoubleTapDetect;
class Slider;
class Text;

class FinalResultsScreenController : public Component {
public:
    QEL_SHARED_FinalResultsScreenController(QEL_DECLARE_SHARED)

    // The five panels, revealed in this order; each and the prompt have the bool "muestraScore".
    Ref<Animator> animadorTitulo;
    Ref<Animator> animDifficulty;
    Ref<Animator> animadorDogStats;
    Ref<Animator> animadorAllyStats;
    Ref<Animator> animadorPuntuacion;
    Ref<GameObject> selectedNormalDif;
    Ref<GameObject> selectedOriginalDif;
    Ref<Animator> TapToSkipResults;
    float contAparicionResults = 2.5f;
    bool activaPantallaResults = false;
    Ref<GameObject> historyTapToSkip;
    Ref<DoubleTapDetect> scriptSaltarEnding;
    Ref<Slider> ResultsDogSlider;
    Ref<Slider> ResultsCatSlider;
    Ref<Slider> ResultsRizoSlider;
    Ref<Slider> ResultsHawkSlider;
    Ref<Text> ResultsScoreText;
    Ref<Text> ResultsLiveText;
    float contAumentaPuntuacion = 3;
    float contRestaVida = 0.15f;
    Ref<DoubleTapDetect> scriptFinalizarMenu;
    Ref<ChangeScene> scriptCambioEscena;

    void onStart() override;
    void onFrame() override;

    // Bound to the ending's scene events.
    void activaPantallaResultados();
    void permiteEsquivarHistoria();

    // Bonus points for one step of each figure, by difficulty.
    struct Bonus {
        int salud;   // 0.1 of the ship's health
        int vida;    // one life
        int energia; // 0.1 of one ally's energy
    };
    static Bonus bonusDe(const std::string& dificultad);

private:
    void controlaDificultadSeleccionada();
    void controlaEscenaDeCambio();
    void muestraPantallaResultados();
    void controlaStatsResultsScreen();
    void aumentaPuntuacionFinal();
    bool todoConvertido() const;
};
