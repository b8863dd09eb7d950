/*
 * Counts down to the end of a scene once activaFinIntro has raised its flag; until then a frame
 * only refreshes the reference to the player's ship. onStart sets the length of the countdown, and
 * onFrame passes each frame's time to one of two steps, chosen by escenaEnding. Both steps compare
 * the same counter with falling thresholds and keep no record of what was already sent, so each
 * order is repeated on later frames.
 */
#include "game/story/IntroAndEndingSceneMainController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/CinematicGameOverAllyMovement.h"
#include "game/story/CinematicPortraitHeroesMovement.h"
#include "game/story/CinematicPortraitInstantiator.h"
#include "game/story/CinematicRetreat.h"
#include "game/story/MasterDialogController.h"

namespace {
void retiraPortrait(const Ref<CinematicPortraitInstantiator>& sp) {
    if (CinematicPortraitInstantiator* s = sp.get()) s->activaRetiradaPortrait();
}
void retiraLandscape(const Ref<CinematicPortraitInstantiator>& sp) {
    if (CinematicPortraitInstantiator* s = sp.get()) s->activaRetiradaLandscape();
}
} // namespace

void IntroAndEndingSceneMainController::onCreate() { AudioListener::pause = false; }

// Replaces whatever value the field held. Each length equals the first threshold of its step, so
// the first counted frame already sends someone off.
void IntroAndEndingSceneMainController::onStart() { contFinIntro = escenaEnding ? 0.5f : 2.0f; }

void IntroAndEndingSceneMainController::activaFinIntro() { empiezaFinIntro = true; }

void IntroAndEndingSceneMainController::onFrame() {
    if (GameController::InstanciaMainPlayer) instanciaNaveDog = GameController::InstanciaMainPlayer;
    if (!empiezaFinIntro) return;
    const float dt = Time::deltaTime();
    if (escenaEnding) pasoEnding(dt);
    else pasoApertura(dt);
}

// HAWK, CAT and RIZO leave half a second apart, the hero half a second after RIZO, and the scene changes half a
// second after the hero.
void IntroAndEndingSceneMainController::pasoApertura(float dt) {
    contFinIntro -= dt;
    // Separate tests rather than a chain: a long frame that takes the counter from 1.6 to 0.9
    // still sends both CAT and RIZO.
    if (contFinIntro < 2) retiraPortrait(scriptInstanciarHawk);
    if (contFinIntro < 1.5f) retiraPortrait(scriptInstanciarCat);
    if (contFinIntro < 1) retiraPortrait(scriptInstanciarRizo);
    if (contFinIntro < 0.5f) mandaRetirada<CinematicPortraitHeroesMovement>(instanciaNaveDog.get());
    if (contFinIntro < 0)
        if (ChangeScene* c = scriptCambioEscena.get()) c->activaFinDelJuego();
}

// Everyone leaves at once; the ending's own results screen takes over from there.
void IntroAndEndingSceneMainController::pasoEnding(float dt) {
    contFinIntro -= dt;
    if (contFinIntro < 0.5f) {
        retiraLandscape(scriptInstanciarHawk);
        retiraLandscape(scriptInstanciarCat);
        retiraLandscape(scriptInstanciarRizo);
        mandaRetirada<CinematicGameOverAllyMovement>(instanciaNaveDog.get());
    }
    if (contFinIntro < 0)
        if (MasterDialogController* m = scriptControlDialogos.get()) m->DesactivaTodosDialogos();
}
