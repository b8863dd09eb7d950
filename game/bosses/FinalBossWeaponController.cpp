/*
 * Spawns shots from a turret on a repeating timer, which activaDisparos starts and CancelFire
 * stops.
 */
#include "game/bosses/FinalBossWeaponController.h"

#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"

void FinalBossWeaponController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    if (GameController::muerteJugador) CancelFire();
}

void FinalBossWeaponController::onReturn() { CancelFire(); }

void FinalBossWeaponController::activaDisparos() {
    // Guards against a second timer, which would add a second stream of shots.
    if (disparandoLaser) return;
    invokeRepeating("Fire", &FinalBossWeaponController::Fire, delay, fireRate);
    disparandoLaser = true;
}

void FinalBossWeaponController::CancelFire() {
    if (!disparandoLaser) return;
    cancelInvoke("Fire");
    disparandoLaser = false;
}

void FinalBossWeaponController::Fire() {
    // A missing shot or muzzle skips this shot while the timer goes on.
    if (!shot || !shotSpawn) return;
    const Transform& t = shotSpawn->transform();
    const Vector3 p = t.position();
    // Takes x, z and rotation from the muzzle, but the height from spawnValuesY.
    spawnFromPool(*shot, {p.x, spawnValuesY, p.z}, t.rotation());
}
