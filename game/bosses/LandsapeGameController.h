// Runs the landscape stage's snake fight: the opening and rest waves, two snakes taking turns on one shared life,
// the snake's health bar, the time bonus and the end of the stage.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

class Animator;
class FinalBossSnakeController;
class LandscapeArrayInstantiator;
class Slider;

#define QEL_SHARED_LandsapeGameController(X)                                                                           \
    X(LandsapeGameController, float, vidaActualSerpiente, 0)                                                           \
    X(LandsapeGameController, bool, NaveGirada, false)

class LandsapeGameController : public Component {
public:
    QEL_SHARED_LandsapeGameController(QEL_DECLARE_SHARED)

    float vidaTotalSerpiente = 30;
    bool SerpienteAparece = false;
    bool serpienteDescansando1 = false;
    bool serpienteDescansando2 = false;
    float vidaRetiradaSerpiente1 = 0;
    float vidaRetiradaSerpiente2 = 0;
    float tiempoEsperaSpawnEnemigos = 2;
    Ref<LandscapeArrayInstantiator> instanciarRondaEnemigos1;
    Ref<LandscapeArrayInstantiator> instanciarRondaEnemigos2;
    Ref<LandscapeArrayInstantiator> instanciarRondaEnemigos3;
    Ref<Slider> HUDSpaceSnakeSlider;
    Ref<Animator> animadorSliderSnake;
    Ref<GameObject> agujeroSueloInstaciado;
    float contApareceSerpiente = 3;
    Ref<FinalBossSnakeController> scriptControllerSerpientePrincipal;
    Ref<FinalBossSnakeController> scriptControlllerSerpienteSecundaria;
    Ref<Animator> animadorSerpientePrincipal;
    Ref<Animator> animadorSerpienteSecundaria;
    bool SerpientePrincipalActivada = true;
    bool SerpienteSecundariaActivada = false;
    float tempMaximaPuntuacionSerpiente = 5;
    float tempPuntuacionSerpiente = 20;
    float puntuacionPorRonda = 500;
    float originalTempMaximaPuntuacionSerpiente = 0;
    float originaltempPuntuacionSerpiente = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Pins each snake's anchor just beyond its edge of the screen.
    void colocaSerpientes();
    void ControlaRondasEnemigos();
    void ControlaVidaSerpiente();
    void desactivaAnimadorSerpiente();
    void controlaTemporizadorPuntuacionSerpiente();
    void muestraBarraVidaBoss();
    void controlaCambiodeSerpiente();
    // The surfacing countdown of the snake whose animator is `anim`: it digs its hole, then comes up.
    void ApareceSerpiente(Animator* anim);
    void SerpienteSeRetira();
    // Pays the time bonus when the snake was up for a while, and restarts the bonus clock either way.
    void SumaPuntuacionSerpiente();
    // Ends wave 1 at once and starts the snake cycle; bound to a dialog event.
    void fuerzaAparicionSerpiente();
    // Checkpoint restores: the first rest with wave 2, the second with wave 3.
    void compruebaCheckPointFase2();
    void compruebaCheckPoint2Fase2();

private:
    // The kill: bonus once, hold through "Death", then the exit flight.
    void serpienteEliminada();
    // First or second retreat: the snake that has the turn pulls back and the rest `descansando` begins.
    void retirada(bool& descansando);
    bool alcanzoSuCuenta(const Ref<LandscapeArrayInstantiator>& ronda) const;
    // Counts the wave wait down while `descansando` and starts `ronda` once it runs out.
    void ondaTrasDescanso(bool descansando, const Ref<LandscapeArrayInstantiator>& ronda);
    void daElTurno(bool principal);
    Animator* animadorConTurno() const;
    FinalBossSnakeController* serpienteConTurno() const;
    static bool enEstado(const Ref<Animator>& anim, const char* estado);
    static void activa(const Ref<LandscapeArrayInstantiator>& ronda, bool on);
    bool armaApagada() const;
};
