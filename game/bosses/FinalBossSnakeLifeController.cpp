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
    materials.clear();
    originalColors.clear();
    Renderer* r = getComponentInChildren<Renderer>(true);
    rendererMateriales_ = r;
    if (r)
        for (Material& m : r->materials) {
            materials.push_back(&m);
            originalColors.push_back(m.color);
        }
    enemyHealth = LandsapeGameController::vidaActualSerpiente;
}

bool FinalBossSnakeLifeController::materialesVivos() const {
    return rendererMateriales_ && !materials.empty() && materials.size() == rendererMateriales_->materials.size();
}

void FinalBossSnakeLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    enemyHealth = LandsapeGameController::vidaActualSerpiente;
    cambiaColorAlRecibirDanyo();
}

void FinalBossSnakeLifeController::cambiaColorAlRecibirDanyo() {
    if (!materialesVivos() || Color::approximately(materials[0]->color, originalColors[0])) return;
    float f = velocidadDanyo * Time::deltaTime();
    for (size_t i = 0; i < materials.size(); ++i)
        materials[i]->color = Color::lerp(materials[i]->color, originalColors[i], f);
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
    if (materialesVivos())
        for (Material* m : materials) m->color = Color::red();
}

void FinalBossSnakeLifeController::Destruction() {
    GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador, puntosPorDestruir);
    Runtime::get().destroy(gameObject());
}

void FinalBossSnakeLifeController::onAnimationEvent(std::string_view method) {
    if (method == "Destruction") Destruction();
}
