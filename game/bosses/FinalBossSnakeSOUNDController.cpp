/*
 * Picks a snake's sound each unpaused frame from its animator's flags and current state, as long
 * as a player exists. The conditions form a priority chain, so at most one clip is requested per
 * frame, and suena starts it only when the speaker is idle.
 */
#include "game/bosses/FinalBossSnakeSOUNDController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Animator.h"
#include "game/core/PauseMenuController.h"

// The clip is given every frame its condition holds, so a clip that ends while it still holds starts again.
void FinalBossSnakeSOUNDController::suena(const std::string& clip) {
    AudioSource* altavoz = altavozSerpiente.get();
    if (!altavoz) return;
    if (altavoz->clip != clip) altavoz->clip = clip;
    if (!altavoz->isPlaying()) altavoz->play();
}

void FinalBossSnakeSOUNDController::onStart() {
    if (!SnakeAnimatorController) Log::missingReference(gameObject().name, "SnakeAnimatorController");
    if (!altavozSerpiente) Log::missingReference(gameObject().name, "altavozSerpiente");
}

void FinalBossSnakeSOUNDController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled || !Runtime::get().findWithTag("Player")) return;
    Animator* anim = SnakeAnimatorController.get();
    if (!anim) return;
    AnimatorStateInfo estado = anim->getCurrentAnimatorStateInfo(0);
    const float t = estado.normalizedTime, largo = estado.length;

    // The withdrawal flag outranks the state, so the hurt sound wins even before the animator has
    // reached Hit.
    if (anim->getBool("retiradaSerpiente") || estado.isName("Hit")) {
        suena(danyoSerpiente);
    } else if (anim->getBool("muerto") || estado.isName("Death")) {
        // The time limit keeps a finished clip from starting again late in the state: a length of
        // 1.5 s gives a threshold of 0.25.
        if (t < largo / 6) suena(muerteSerpiente);
    } else if (estado.isName("Aparecer")) {
        if (t < largo * 0.5f) suena(clipsalidaSerpiente);
    } else if (estado.isName("Moverse")) {
        suena(clipbreathSnake);
    } else if (estado.isName("ZonaAtaqueB") || estado.isName("ZonaAtaqueA")) {
        if (t < largo * 0.25f) suena(mordiscoSerpiente);
    } else if (estado.isName("RugidoPreAtaque")) {
        if (t < largo * 0.5f) suena(clipsalidaSerpiente);
    } else if (estado.isName("DisparoVeneno")) {
        // Reversed window: the sound waits for the spit to get under way, past 0.3 for a 1.2 s
        // state.
        if (t > largo * 0.25f) suena(lanzaVeneno);
    }
}
