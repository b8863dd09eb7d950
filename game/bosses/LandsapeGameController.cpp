/*
 * Drives the fight as a cycle run from onFrame: an opening wave, snakes surfacing in turn, and two
 * rests with a wave each, started when the shared life falls below two thirds and one third. Hits
 * lower vidaActualSerpiente from outside; each unpaused frame reads it to move the bar, start a
 * rest or play out the end. Two timers carry the pacing: tiempoEsperaSpawnEnemigos delays waves
 * and the final exit, contApareceSerpiente the next surfacing. The turn flags pick which snake
 * receives animator orders, so code that changes the turn must give the old snake its orders
 * first.
 */
#include "game/bosses/LandsapeGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/spawning/LandscapeArrayInstantiator.h"

namespace {
Animator* animatorOf(const Ref<FinalBossSnakeController>& snake) {
    FinalBossSnakeController* s = snake.get();
    return s ? s->getComponent<Animator>() : nullptr;
}

void setBool(const Ref<Animator>& anim, const char* name, bool on) {
    if (Animator* a = anim.get()) a->setBool(name, on);
}

LandscapePlayerController* playerController() {
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    return ship ? ship->getComponent<LandscapePlayerController>() : nullptr;
}
} // namespace

// ---------------------------------------------------------------- set-up

void LandsapeGameController::onCreate() {
    colocaSerpientes();
    vidaActualSerpiente = vidaTotalSerpiente;
    if (Slider* bar = HUDSpaceSnakeSlider.get()) bar->setMaxValue(vidaTotalSerpiente);
    // With the default life of 30 the rests begin below 20 and below 10.
    vidaRetiradaSerpiente1 = vidaTotalSerpiente / 3 * 2;
    vidaRetiradaSerpiente2 = vidaTotalSerpiente / 3;
    animadorSerpientePrincipal = animatorOf(scriptControllerSerpientePrincipal);
    animadorSerpienteSecundaria = animatorOf(scriptControlllerSerpienteSecundaria);
    if (!scriptControllerSerpientePrincipal)
        Log::missingReference("LandsapeGameController", "scriptControllerSerpientePrincipal");
    if (!scriptControlllerSerpienteSecundaria)
        Log::missingReference("LandsapeGameController", "scriptControlllerSerpienteSecundaria");
    // Life has to be filled before this call: at 0 it would take the kill path as soon as a player
    // ship exists.
    ControlaVidaSerpiente();
    NaveGirada = false;
    Input::multiTouchEnabled = false;
    if (FinalBossSnakeController* s = scriptControllerSerpientePrincipal.get()) s->idSerpiente = 1;
    if (FinalBossSnakeController* s = scriptControlllerSerpienteSecundaria.get()) s->idSerpiente = 2;
    daElTurno(true);
}

void LandsapeGameController::onStart() {
    // Kept so that SumaPuntuacionSerpiente can rewind the bonus clock, and can tell whether it has
    // run at all.
    originalTempMaximaPuntuacionSerpiente = tempMaximaPuntuacionSerpiente;
    originaltempPuntuacionSerpiente = tempPuntuacionSerpiente;
    if (Slider* bar = HUDSpaceSnakeSlider.get()) animadorSliderSnake = bar->getComponent<Animator>();
    colocaSerpientes();
}

void LandsapeGameController::colocaSerpientes() {
    if (FinalBossSnakeController* s = scriptControllerSerpientePrincipal.get()) {
        Transform& t = s->transform();
        Vector3 p = t.position();
        // Only x is forced, so height and depth stay as they were; a limiteDer of 8 puts the snake
        // at x = 10.
        t.setPosition({s->limiteDer + 2, p.y, p.z});
    }
    if (FinalBossSnakeController* s = scriptControlllerSerpienteSecundaria.get()) {
        Transform& t = s->transform();
        Vector3 p = t.position();
        t.setPosition({s->limiteIzq - 2, p.y, p.z});
    }
}

// ---------------------------------------------------------------- each frame

void LandsapeGameController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    colocaSerpientes();
    // Waves and life come before the test below, so a rest that ends or begins now already counts
    // in this frame.
    ControlaRondasEnemigos();
    ControlaVidaSerpiente();
    // While this holds, both snakes are told to stay down, and the surfacing countdown and bonus
    // clock stand still.
    if (vidaActualSerpiente <= 0 || !SerpienteAparece || serpienteDescansando1 || serpienteDescansando2) {
        setBool(animadorSerpientePrincipal, "apareceSerpiente", false);
        setBool(animadorSerpienteSecundaria, "apareceSerpiente", false);
        return;
    }
    desactivaAnimadorSerpiente();
    controlaTemporizadorPuntuacionSerpiente();
    if (enEstado(animadorSerpientePrincipal, "RugidoPreAtaque")) muestraBarraVidaBoss();
    // The turn may pass here, so the animator for the countdown is looked up afterwards.
    controlaCambiodeSerpiente();
    ApareceSerpiente(animadorConTurno());
}

void LandsapeGameController::ControlaRondasEnemigos() {
    // A wave that reaches its count opens the next stage: the first lets the snakes in, the other
    // two end their rests.
    if (alcanzoSuCuenta(instanciarRondaEnemigos1)) SerpienteAparece = true;
    if (alcanzoSuCuenta(instanciarRondaEnemigos2)) serpienteDescansando1 = false;
    if (alcanzoSuCuenta(instanciarRondaEnemigos3)) serpienteDescansando2 = false;

    if (SerpienteAparece) {
        activa(instanciarRondaEnemigos1, false);
    } else {
        // Nothing resets this wait before the snakes appear, so the opening wave starts after the
        // initial 2 seconds.
        tiempoEsperaSpawnEnemigos -= Time::deltaTime();
        if (tiempoEsperaSpawnEnemigos < 0) activa(instanciarRondaEnemigos1, true);
    }
    ondaTrasDescanso(serpienteDescansando1, instanciarRondaEnemigos2);
    ondaTrasDescanso(serpienteDescansando2, instanciarRondaEnemigos3);
}

// The wait was last set to 3.25 by ApareceSerpiente, so a rest entered from the fight has that
// many seconds of calm before its wave.
void LandsapeGameController::ondaTrasDescanso(bool descansando, const Ref<LandscapeArrayInstantiator>& ronda) {
    if (!descansando) return;
    tiempoEsperaSpawnEnemigos -= Time::deltaTime();
    if (tiempoEsperaSpawnEnemigos < 0) {
        activa(ronda, true);
        NaveGirada = false;
    }
}

void LandsapeGameController::ControlaVidaSerpiente() {
    // The bar closes a share of the gap per frame: at 0.02 s that is a tenth, so a bar at 30 with
    // life at 20 moves to 29.
    if (Slider* bar = HUDSpaceSnakeSlider.get())
        bar->setValue(Mathf::lerp(bar->value(), vidaActualSerpiente, Time::deltaTime() * 5));
    if (vidaActualSerpiente <= 0 && GameController::InstanciaMainPlayer) serpienteEliminada();
    if (Animator* a = animadorConTurno()) a->setFloat("vidaSerpiente", vidaActualSerpiente);

    // A finished wave stops its rest from starting again while life is still in the same band. A
    // missing wave also counts as not pending, so no rest begins that nothing could end.
    auto ondaSinAcabar = [](const Ref<LandscapeArrayInstantiator>& ronda) {
        const LandscapeArrayInstantiator* r = ronda.get();
        return r && r->currentCount < r->desiredCount;
    };
    if (vidaActualSerpiente > vidaRetiradaSerpiente2 && vidaActualSerpiente < vidaRetiradaSerpiente1 &&
        !serpienteDescansando1 && ondaSinAcabar(instanciarRondaEnemigos2))
        retirada(serpienteDescansando1);
    if (vidaActualSerpiente < vidaRetiradaSerpiente2 && !serpienteDescansando2 && ondaSinAcabar(instanciarRondaEnemigos3))
        retirada(serpienteDescansando2);
}

// The retreat order goes to the snake that has the turn, so it must precede daElTurno. The main
// snake is then first up after the rest, and the 5 seconds start counting only once the rest is
// over.
void LandsapeGameController::retirada(bool& descansando) {
    SerpienteSeRetira();
    contApareceSerpiente = 5;
    SumaPuntuacionSerpiente();
    daElTurno(true);
    descansando = true;
}

// Runs in each unpaused frame while life is 0 or less and the ship exists, so its steps must bear
// repeating.
void LandsapeGameController::serpienteEliminada() {
    LandscapePlayerController* player = playerController();
    if (player) player->JefeFinalEliminado = true;
    // The weapon flag doubles as the latch for the bonus: switching it off here keeps the next
    // frame from paying again.
    if (LandscapePlayerShooting* arma = LandscapePlayerShooting::instance.get(); arma && arma->shootingIsActive) {
        SumaPuntuacionSerpiente();
        arma->shootingIsActive = false;
    }
    // Rewinding the wait for as long as a snake is in this state makes the exit come 2 seconds
    // after the state ends.
    if (enEstado(animadorSerpientePrincipal, "Death") || enEstado(animadorSerpienteSecundaria, "Death")) {
        tiempoEsperaSpawnEnemigos = 2;
        if (player) player->inicioFinCurrentTime = 0;
    }
    tiempoEsperaSpawnEnemigos -= Time::deltaTime();
    if (tiempoEsperaSpawnEnemigos < 0) {
        NaveGirada = false;
        if (player) player->FinalDelJuego = true;
        if (FinalBossSnakeController* s = scriptControllerSerpientePrincipal.get()) s->activaParallax();
    }
}

void LandsapeGameController::desactivaAnimadorSerpiente() {
    Animator* a = animadorSliderSnake.get();
    const Slider* bar = HUDSpaceSnakeSlider.get();
    // A bar at 27 with life at 28 keeps its animator; once the bar is level with life or above it,
    // the animator is switched off.
    if (a && bar && a->isActiveAndEnabled() && bar->value() >= vidaActualSerpiente) a->setEnabled(false);
}

void LandsapeGameController::controlaTemporizadorPuntuacionSerpiente() {
    // The bonus clock runs only after the surfacing countdown has expired. The grace time is used
    // up first, then the multiplier loses one per second until it drops below 1. Nothing rewinds
    // it between dives, so time adds up over several surfacings.
    if (contApareceSerpiente > 0) return;
    if (tempMaximaPuntuacionSerpiente > 0)
        tempMaximaPuntuacionSerpiente -= Time::deltaTime();
    else if (tempPuntuacionSerpiente >= 1)
        tempPuntuacionSerpiente -= Time::deltaTime();
}

void LandsapeGameController::muestraBarraVidaBoss() {
    Animator* a = animadorSliderSnake.get();
    // The flag is set once; later frames of the roar leave here.
    if (!a || a->getBool("activateBossBar")) return;
    // A checkpoint restore switches the bar's animator off; it has to run to show the bar.
    if (!a->enabled()) a->setEnabled(true);
    a->setBool("activateBossBar", true);
}

void LandsapeGameController::controlaCambiodeSerpiente() {
    if (enEstado(animadorSerpientePrincipal, "Desaparece")) {
        // Written again in each frame of the dive, so the countdown for the other snake
        // effectively starts when the dive state ends.
        contApareceSerpiente = 1.35f;
        daElTurno(false);
        // Lowers the diver's own flag, which would otherwise still be up from its last surfacing.
        setBool(animadorSerpientePrincipal, "apareceSerpiente", false);
    }
    if (enEstado(animadorSerpienteSecundaria, "Desaparece")) {
        contApareceSerpiente = 1.35f;
        daElTurno(true);
        setBool(animadorSerpienteSecundaria, "apareceSerpiente", false);
    }
}

void LandsapeGameController::ApareceSerpiente(Animator* anim) {
    // Held at 3.25 while the snakes are cycling, ready for the next rest to count down.
    tiempoEsperaSpawnEnemigos = 3.25f;
    contApareceSerpiente -= Time::deltaTime();
    FinalBossSnakeController* snake = serpienteConTurno();
    const GameObject* agujero = agujeroSueloInstaciado.get();
    // The hole opens in the last second before surfacing. After a dive that is about 0.35 s into
    // the 1.35 s countdown. An active hole blocks a second one in the following frames of this
    // window.
    if (contApareceSerpiente <= 1 && contApareceSerpiente > 0.5f && (!agujero || !agujero->activeInHierarchy()) &&
        vidaActualSerpiente > 0 && snake) {
        for (const auto* ronda : {&instanciarRondaEnemigos1, &instanciarRondaEnemigos2, &instanciarRondaEnemigos3})
            if (LandscapeArrayInstantiator* r = ronda->get()) r->DestruyeTodoLoInstanciado();
        agujeroSueloInstaciado = snake->AgujeroSueloConInstancia(false);
        // Set for the second snake's hole and cleared for the first's, so it follows the side the
        // attack comes from.
        NaveGirada = snake->idSerpiente == 2;
    }
    if (contApareceSerpiente <= 0 && anim) anim->setBool("apareceSerpiente", true);
}

void LandsapeGameController::SerpienteSeRetira() {
    if (Animator* a = animadorConTurno()) a->setBool("retiradaSerpiente", true);
}

void LandsapeGameController::SumaPuntuacionSerpiente() {
    // An untouched grace time means the clock has not run since the last payment, so nothing is
    // due. The exact comparison works because the reset copies the same value back.
    if (tempMaximaPuntuacionSerpiente != originalTempMaximaPuntuacionSerpiente) {
        // With the defaults, 8 seconds of clock use up 5 of grace and take 3 off the multiplier:
        // 17 * 500 = 8500 points, or 17000 on "Original".
        int puntos = static_cast<int>(Mathf::roundToEven(tempPuntuacionSerpiente * puntuacionPorRonda));
        if (QelNewGameMenuController::dificultadActual == "Original") puntos *= 2;
        GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador, puntos);
    }
    tempMaximaPuntuacionSerpiente = originalTempMaximaPuntuacionSerpiente;
    tempPuntuacionSerpiente = originaltempPuntuacionSerpiente;
}

void LandsapeGameController::fuerzaAparicionSerpiente() {
    if (LandscapeArrayInstantiator* r = instanciarRondaEnemigos1.get()) r->currentCount += 20;
    // Set directly as well, so the snakes come even if there is no first wave to count; the next
    // wave check then disables that wave.
    SerpienteAparece = true;
}

// ---------------------------------------------------------------- checkpoint restores

bool LandsapeGameController::armaApagada() const {
    const LandscapePlayerShooting* arma = LandscapePlayerShooting::instance.get();
    // False when there is no weapon, which is what lets both restores use the instance without
    // another check.
    return arma && !arma->shootingIsActive;
}

void LandsapeGameController::compruebaCheckPointFase2() {
    // A switched-off weapon is the sign that a restore is due. Switching it on at the end makes
    // further calls return here.
    if (!armaApagada()) return;
    activa(instanciarRondaEnemigos2, true);
    contApareceSerpiente = 5;
    if (Animator* a = animadorSliderSnake.get()) a->setEnabled(false);
    // Exactly on the threshold, not below it, so the strict comparison in ControlaVidaSerpiente
    // does not start another retreat.
    vidaActualSerpiente = vidaRetiradaSerpiente1;
    SerpienteAparece = true;
    serpienteDescansando1 = true;
    LandscapePlayerShooting::instance->shootingIsActive = true;
}

void LandsapeGameController::compruebaCheckPoint2Fase2() {
    if (!armaApagada()) return;
    serpienteDescansando2 = true;
    SerpienteAparece = true;
    // The first rest must be closed here, or its wait would switch wave 2 back on beside wave 3.
    serpienteDescansando1 = false;
    activa(instanciarRondaEnemigos1, false);
    activa(instanciarRondaEnemigos2, false);
    activa(instanciarRondaEnemigos3, true);
    contApareceSerpiente = 5;
    if (Animator* a = animadorSliderSnake.get()) a->setEnabled(false);
    vidaActualSerpiente = vidaRetiradaSerpiente2;
    LandscapePlayerShooting::instance->shootingIsActive = true;
}

// ---------------------------------------------------------------- helpers

bool LandsapeGameController::alcanzoSuCuenta(const Ref<LandscapeArrayInstantiator>& ronda) const {
    const LandscapeArrayInstantiator* r = ronda.get();
    // Counts beyond the target also pass, as after fuerzaAparicionSerpiente adds 20. A missing
    // wave never counts as finished.
    return r && r->currentCount >= r->desiredCount;
}

// The one place that writes both flags together, keeping them opposite; the two lookups below read
// only the main snake's flag.
void LandsapeGameController::daElTurno(bool principal) {
    SerpientePrincipalActivada = principal;
    SerpienteSecundariaActivada = !principal;
}

Animator* LandsapeGameController::animadorConTurno() const {
    return SerpientePrincipalActivada ? animadorSerpientePrincipal.get() : animadorSerpienteSecundaria.get();
}

FinalBossSnakeController* LandsapeGameController::serpienteConTurno() const {
    return SerpientePrincipalActivada ? scriptControllerSerpientePrincipal.get()
                                      : scriptControlllerSerpienteSecundaria.get();
}

bool LandsapeGameController::enEstado(const Ref<Animator>& anim, const char* estado) {
    const Animator* a = anim.get();
    // Looks at layer 0 only; a missing animator is in no state, so callers need no check of their
    // own.
    return a && a->getCurrentAnimatorStateInfo(0).isName(estado);
}

void LandsapeGameController::activa(const Ref<LandscapeArrayInstantiator>& ronda, bool on) {
    if (LandscapeArrayInstantiator* r = ronda.get()) r->setEnabled(on);
}
