/*
 * Switches a fragment's tag: "EnemyFragment" at hand-out and return, "Enemy" once it leaves a
 * collider that is not itself tagged as a fragment, so parting from its siblings changes nothing.
 */
#include "game/enemies/FragmentSpawnController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void FragmentSpawnController::onHandOut() { gameObject().tag = "EnemyFragment"; }
void FragmentSpawnController::onReturn() { gameObject().tag = "EnemyFragment"; }

void FragmentSpawnController::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("EnemyFragment")) gameObject().tag = "Enemy";
}
