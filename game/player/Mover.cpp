/*
 * Moves its object along Z by physics steps, and offers a separate timed sideways push that runs
 * on frame time.
 */
#include "game/player/Mover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void Mover::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    // A fixed distance per step, whatever the step time.
    Vector3 p = transform().position();
    transform().setPosition({p.x, spawnValuesY, p.z + speed});
}

void Mover::CompruebaColisionMuro() {
    if (!colisionMuro) return;
    if (collisionCurrentTime <= collisionTimeToMove) {
        collisionCurrentTime += Time::deltaTime();
        // The lerp starts from the current X, not the starting one: at 0.1 of 0.2 s it covers half
        // the remaining gap. A zero duration gives 1 instead of dividing by zero.
        float t = collisionTimeToMove > 0 ? collisionCurrentTime / collisionTimeToMove : 1.0f;
        Vector3 p = transform().position();
        transform().setPosition({Mathf::lerp(p.x, XChange, t), p.y, p.z});
    } else {
        colisionMuro = false;
    }
}
