/*
 * Drives the snake's entrance and the end of the cutscene with two separate countdowns, each
 * started by a scene event. Each frame first looks for the hero's ship until there is one, then
 * advances the entrance, then watches the snake's animation and position, and last runs the
 * ending. The entrance comes before the watch, so the mover it enables can be tested in the same
 * frame. The ship's warning and movement are looked up once and shared by the later steps.
 */
#include "game/story/IntroScene2MainController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/core/GameController.h"
#include "game/enemies/LandscapeSmallEnemyMove.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/CinematicGameOverAllyMovement.h"
#include "game/story/CinematicRetreat.h"

namespace {
constexpr float kVelocidadNave = 0.015f;

// Asks the children in order and stops at the first animator found, so their order decides the
// result. An animator on the ship itself is not considered; null means no child has one.
Animator* primerAnimadorDeLosHijos(GameObject& ship) {
    for (GameObject* child : ship.transform().children())
        if (Animator* a = child->getComponentInChildren<Animator>()) return a;
    return nullptr;
}
} // namespace

void IntroScene2MainController::onCreate() { AudioListener::pause = false; }

void IntroScene2MainController::activarSaleSerpiente() { saleSerpiente = true; }
void IntroScene2MainController::activaFinIntro() { empiezaFinIntro = true; }

void IntroScene2MainController::onFrame() {
    const float dt = Time::deltaTime();
    if (!naveEncontrada_) buscaNave();
    if (saleSerpiente && contApareceSerpiente > 0) apareceSerpiente(dt);
    vigilaSerpiente();
    if (empiezaFinIntro) pasoFinal(dt);
}

// The hero's warning is the first animated piece on its ship.
void IntroScene2MainController::buscaNave() {
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    if (!ship) return;
    // Set as soon as the ship exists, even if no animator or movement component turns up, so the
    // lookup is not tried again.
    naveEncontrada_ = true;
    if (Animator* a = primerAnimadorDeLosHijos(*ship)) {
        WarningNave = &a->gameObject();
        WarningNave->setActive(false);
    }
    scriptMovimientoNave = ship->getComponent<CinematicGameOverAllyMovement>();
    instanciaNaveDog = ship;
}

void IntroScene2MainController::muestraAviso(bool on) {
    if (GameObject* w = WarningNave.get()) w->setActive(on);
}

void IntroScene2MainController::empujaNave(float dx, float dz) {
    if (CinematicGameOverAllyMovement* m = scriptMovimientoNave.get()) {
        m->posicionXReposo += dx;
        m->posicionZReposo += dz;
    }
}

// Counted from the event: the hole and the warning, the snake out, its music and the hero out of its way.
void IntroScene2MainController::apareceSerpiente(float dt) {
    contApareceSerpiente -= dt;
    FinalBossSnakeController* snake = scriptControlFinalBoss.get();
    AudioSource* music = altavozMusica.get();
    // Open only while the counter is above 2 and at most 2.5. A stored hole closes it early;
    // without one, the step runs again on the next frame in that window.
    if (contApareceSerpiente <= 2.5f && !agujeroSueloInstaciado && contApareceSerpiente > 2) {
        if (music && music->isPlaying()) music->stop();
        if (snake) agujeroSueloInstaciado = snake->AgujeroSueloConInstancia(false);
        muestraAviso(true);
    }
    if (contApareceSerpiente <= 2) {
        if (snake) snake->forzarAparicionSerpiente();
        muestraAviso(false);
        if (LandscapeSmallEnemyMove* mover = scriptMoverSerpiente.get()) mover->setEnabled(true);
    }
    auto aceleraNave = [&] {
        if (CinematicGameOverAllyMovement* m = scriptMovimientoNave.get()) m->speed = kVelocidadNave;
        GameObject* ship = instanciaNaveDog.get();
        if (auto* sound = ship ? ship->getComponent<AudioSource>() : nullptr; sound && !sound->isPlaying())
            sound->play();
    };
    if (contApareceSerpiente <= 1.35f) {
        aceleraNave();
        if (music) {
            if (music->clip != saleSerpienteMusicClip) music->clip = saleSerpienteMusicClip;
            // The push depends on the source being idle, so it is not repeated while the new clip
            // plays.
            if (!music->isPlaying()) {
                empujaNave(3, -1);
                music->play();
            }
        }
    }
    // Runs for one frame only: onFrame stops calling this method once the counter is at or below
    // zero. Added to a single earlier push of (3, -1), this leaves the resting place shifted by 2
    // in x and 2 in z.
    if (contApareceSerpiente <= 0) {
        aceleraNave();
        empujaNave(-1, 3);
    }
}

// The snake dives when it roars or once it is past the left edge; a dive done clears its special retreat.
void IntroScene2MainController::vigilaSerpiente() {
    FinalBossSnakeController* snake = scriptControlFinalBoss.get();
    if (!snake) return;
    Animator* anim = snake->SnakeAnimatorController.get();
    const AnimatorStateInfo estado = anim ? anim->getCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    LandscapeSmallEnemyMove* mover = scriptMoverSerpiente.get();
    // Three units of margin beyond the limit: with limiteIzq at -10 the snake counts as out below
    // -13.
    const bool fuera = snake->transform().position().x < snake->limiteIzq - 3;
    // The enabled mover doubles as a latch. Disabling it below keeps the retreat from being forced
    // again while the roar lasts or the snake stays outside.
    if ((fuera || (anim && estado.isName("RugidoPreAtaque"))) && mover && mover->isActiveAndEnabled()) {
        snake->forzarRetiradaSerpiente();
        mover->setEnabled(false);
    } else if (anim && estado.isName("Desaparece")) {
        anim->setBool("retiradaEspecial", false);
    }
}

void IntroScene2MainController::pasoFinal(float dt) {
    contFinIntro -= dt;
    // From a counter of 1, the hero is sent off after half a second and the scene change follows
    // half a second later.
    if (contFinIntro < 0.5f) mandaRetirada<CinematicGameOverAllyMovement>(instanciaNaveDog.get());
    if (contFinIntro < 0)
        if (ChangeScene* c = scriptCambioEscena.get()) c->activaFinDelJuego();
}
