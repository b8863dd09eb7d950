#include "game/bosses/FinalBossSnakeLifeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Renderer.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"

void FinalBossSnakeLifeController::onStart() {
    hitTint.take(gameObject(), HitTint::BlendLooks::ByColour);
    enemyHealth = LandsapeGameController::vidaActualSerpiente;
}

void FinalBossSnakeLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    enemyHealth = LandsapeGameController::vidaActualSerpiente;
    hitTint.fade(velocidadDanyo);
}

void FinalBossSnakeLifeController::GetDamage(float damage) {
    // The copy is taken afresh: a second hit in the step that ended the fight finds nothing left.
    enemyHealth = LandsapeGameController::vidaActualSerpiente;
    if (damage <= 0 || enemyHealth <= 0) return;
    if (Animator* anim = getComponent<Animator>()) {
        AnimatorStateInfo estado = anim->getCurrentAnimatorStateInfo(0);
        if (estado.isTag("APARECE") || estado.isTag("ATAQUE")) return;
        // A snake going under has handed the turn on, and the fight writes its retreat and its death to the snake
        // that has the turn: a hit here would land them on the hidden one.
        if (estado.isName("Desaparece") || estado.isName("Hit")) return;
    }
    LandsapeGameController::vidaActualSerpiente -= damage;
    enemyHealth = LandsapeGameController::vidaActualSerpiente;
    hitTint.hit(Color::red());
}

void FinalBossSnakeLifeController::Destruction() {
    GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador, puntosPorDestruir);
    Runtime::get().destroy(gameObject());
}

void FinalBossSnakeLifeController::onAnimationEvent(std::string_view method) {
    if (method == "Destruction") Destruction();
}
