/*
 * Hands out a random pooled template near the top of the view on each timer tick, using corners
 * that unpaused frames keep re-reading, until the player dies.
 */
#include "game/spawning/PortraitINFINITEArrayInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/spawning/SpawnBounds.h"

// Both corners keep their last values when there is no main camera.
void PortraitINFINITEArrayInstantiator::calculaLimites() { SpawnBounds::esquinasViewport(bottomLeftWorld, topRightWorld); }

void PortraitINFINITEArrayInstantiator::onStart() {
    calculaLimites();
    invokeRepeating("SpawnObject", &PortraitINFINITEArrayInstantiator::SpawnObject, delayInterval, delayInterval);
}

void PortraitINFINITEArrayInstantiator::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    calculaLimites();
    if (GameController::muerteJugador) CancelSpawnObject();
}

void PortraitINFINITEArrayInstantiator::CancelSpawnObject() { cancelInvoke("SpawnObject"); }

void PortraitINFINITEArrayInstantiator::SpawnObject() {
    // The count is checked but never advanced here.
    if (currentCount >= desiredCount) {
        // A desiredCount of 0 with a count of 0 ends the timer on its first tick, before anything
        // is placed.
        cancelInvoke("SpawnObject");
        return;
    }
    const Template* t = SpawnBounds::eligePlantilla(availableObjects, "PortraitINFINITEArrayInstantiator");
    if (!t) return;
    float x = Random::range(bottomLeftWorld.x + 0.75f, topRightWorld.x - 0.75f);
    spawnFromPool(*t, {x, spawnValuesY, topRightWorld.y - 8.0f}, Quaternion::identity());
}
