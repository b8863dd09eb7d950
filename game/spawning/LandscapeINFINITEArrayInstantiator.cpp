/*
 * Spawns pooled objects beyond the right edge at a steady interval, started by onStart. onFrame
 * refreshes the limits and cancels the repetition once the player is dead; no count ends it.
 */
#include "game/spawning/LandscapeINFINITEArrayInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/spawning/SpawnBounds.h"

void LandscapeINFINITEArrayInstantiator::calculaLimites() {
    SpawnBounds::Campo campo;
    if (!SpawnBounds::campoApaisado(screenBounds, campo)) return;
    limiteDer = campo.der;
    limiteSup = campo.sup;
    limiteInf = campo.inf;
}

void LandscapeINFINITEArrayInstantiator::onStart() {
    currentCount = 0;
    spawnValuesY = 0;
    calculaLimites();
    invokeRepeating("SpawnObject", &LandscapeINFINITEArrayInstantiator::SpawnObject, delayInterval, delayInterval);
}

void LandscapeINFINITEArrayInstantiator::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    calculaLimites();
    if (GameController::muerteJugador) CancelSpawnObject();
}

void LandscapeINFINITEArrayInstantiator::CancelSpawnObject() { cancelInvoke("SpawnObject"); }

// desiredCount is not consulted here; currentCount only tallies what was placed. Limits of -8 and
// 8 give z from -3.5 to 3.5, half the field less a 0.5 margin at each end.
void LandscapeINFINITEArrayInstantiator::SpawnObject() {
    const Template* t = SpawnBounds::eligePlantilla(availableObjects, "LandscapeINFINITEArrayInstantiator");
    if (!t) return;
    float z = Random::range(limiteInf * 0.5f + 0.5f, limiteSup * 0.5f - 0.5f);
    spawnFromPool(*t, {limiteDer + 1.0f, spawnValuesY, z}, Quaternion::identity());
    ++currentCount;
}
