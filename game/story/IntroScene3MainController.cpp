/*
 * Ties the cutscene to the villain's ship, which is looked up through its instantiator on every
 * frame. While that ship exists, its fight is held back and its height decides between warnings
 * with silence and music without warnings. The ending runs on its own countdown and does not need
 * the villain. onStart must record the music's volume before the first frame can lower it, because
 * that value is the target of the later fade.
 */
#include "game/story/IntroScene3MainController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/bosses/FinalBossMoverNave.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/CinematicPortraitHeroesMovement.h"
#include "game/story/CinematicPortraitInstantiator.h"
#include "game/story/CinematicRetreat.h"

namespace {
constexpr float kFundido = 0.01f; // volume per second

CinematicPortraitHeroesMovement* vuelo(GameObject* ship) {
    return ship ? ship->getComponent<CinematicPortraitHeroesMovement>() : nullptr;
}
// Null both when the instantiator is not set and when it holds no ship, so callers need one test
// for the two cases.
GameObject* naveDe(const Ref<CinematicPortraitInstantiator>& sp) {
    CinematicPortraitInstantiator* s = sp.get();
    return s ? s->objectInstanciado.get() : nullptr;
}
} // namespace

void IntroScene3MainController::onCreate() { AudioListener::pause = false; }

void IntroScene3MainController::onStart() {
    if (AudioSource* music = altavozMusica.get()) volumenAltavoz = music->volume;
}

void IntroScene3MainController::activaFinIntro() { empiezaFinIntro = true; }

void IntroScene3MainController::nopermitasempezar() {
    FinalBossRipperController* boss = scriptControlFinalBoss.get();
    if (!boss) return;
    // Written again on every frame in which the ship exists, so anything taken off this wait in
    // between is put back.
    boss->contInicioFase1 = 1.5f;
    if (auto* mover = boss->getComponent<FinalBossMoverNave>()) mover->amplitude = 1;
}

void IntroScene3MainController::onFrame() {
    const float dt = Time::deltaTime();
    if (GameController::InstanciaMainPlayer) instanciaNaveDog = GameController::InstanciaMainPlayer;
    GameObject* boss = naveDe(scriptInstaciarBoss);
    if (boss) {
        // The controller has to be stored before the next call, which reads it from the field.
        if (auto* c = boss->getComponent<FinalBossRipperController>()) scriptControlFinalBoss = c;
        nopermitasempezar();
    }
    if (empiezaFinIntro) pasoFinal(dt);
    if (boss) musicaYAvisos(*boss, dt);
}

// CAT, RIZO and HAWK leave half a second apart; the hero leaves slower, half a second after HAWK.
void IntroScene3MainController::pasoFinal(float dt) {
    using M = CinematicPortraitHeroesMovement;
    contFinIntro -= dt;
    // The ship is looked up anew each frame, so a wingman that appears after its threshold has
    // passed is still sent off.
    if (contFinIntro < 2) mandaRetirada<M>(naveDe(scriptInstanciarCat), 0.01f);
    if (contFinIntro < 1.5f) mandaRetirada<M>(naveDe(scriptInstanciarRizo), 0.01f);
    if (contFinIntro < 1) mandaRetirada<M>(naveDe(scriptInstanciarHawk), 0.01f);
    if (contFinIntro < 0.5f) mandaRetirada<M>(instanciaNaveDog.get(), 0.008f);
    if (contFinIntro < 0)
        if (ChangeScene* c = scriptCambioEscena.get()) c->activaFinDelJuego();
}

// Silence and warnings while the villain is above the screen; its music once it is in view.
void IntroScene3MainController::musicaYAvisos(const GameObject& boss, float dt) {
    // Once the volume is back at its target, neither music nor warnings are touched again; the
    // frame that sets this flag has already hidden the warnings.
    if (musicaCambiada) return;
    const CinematicPortraitInstantiator* sp = scriptInstaciarBoss.get();
    const float techo = sp ? sp->limiteSup : 0;
    const float z = boss.transform().position().z;
    AudioSource* music = altavozMusica.get();
    if (z < techo) {
        avisos(false);
        if (!music) return;
        if (music->clip != saleFinalBossMusicClip) music->clip = saleFinalBossMusicClip;
        if (!music->isPlaying()) music->play();
        // The climb back takes about as long as the fall did: three seconds above the edge take
        // 0.5 down to about 0.47, and three seconds in view restore it.
        if (music->volume < volumenAltavoz) music->setVolume(music->volume + kFundido * dt);
        if (music->volume >= volumenAltavoz) musicaCambiada = true;
    } else if (z > techo) {
        avisos(true);
        if (!music) return;
        if (music->isPlaying()) music->stop();
        if (music->volume > 0) music->setVolume(music->volume - kFundido * dt);
    }
}

void IntroScene3MainController::avisos(bool mostrar) {
    for (GameObject* ship : {instanciaNaveDog.get(), naveDe(scriptInstanciarCat), naveDe(scriptInstanciarRizo),
                             naveDe(scriptInstanciarHawk)})
        if (CinematicPortraitHeroesMovement* m = vuelo(ship)) mostrar ? m->muestraWarning() : m->ocultaWarning();
}
