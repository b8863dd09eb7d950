/*
 * Spawns the muzzle effect once at the start; on touching anything not tagged limiteEscenario it
 * spawns the explosion, sets the listed effects loose and destroys the shot.
 */
#include "game/player/ShootControllerV8.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/ParticleSystem.h"

void ShootControllerV8::onStart() {
    if (muzzleFire) muzzleFire->instantiate(transform().position(), muzzleFire->rotation());
}

void ShootControllerV8::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("limiteEscenario")) return;
    if (explosion) explosion->instantiate(transform().position(), transform().rotation());
    // Trails and smoke stay behind and die out on their own instead of vanishing with the shot.
    for (const Ref<GameObject>& r : detachOnDeath) {
        GameObject* g = r.get();
        if (!g) continue;
        // Detached before the shot is destroyed, which would otherwise take its children with it.
        g->transform().setParent(nullptr);
        if (auto* ps = g->getComponent<ParticleSystem>()) ps->emission.enabled = false;
        // With emission off, these five seconds only let particles already in the air fade.
        Runtime::get().destroy(*g, 5.0f);
    }
    Runtime::get().destroy(gameObject());
}
