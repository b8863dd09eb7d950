/*
 * Runs a repeating timer from start or hand-out until return, each tick taking one shot from the
 * pool. The disparandoLaser flag tells whether the timer is running.
 */
#include "game/enemies/EnemyWeaponController.h"

#include "engine/core/GameObject.h"
#include "game/core/PoolHelpers.h"

void EnemyWeaponController::onStart() { StartFire(); }
void EnemyWeaponController::onHandOut() { StartFire(); }
void EnemyWeaponController::onReturn() { CancelFire(); }

void EnemyWeaponController::StartFire() {
    // Both start hooks come through here; without this test a second timer would double the rate
    // of fire.
    if (disparandoLaser) return;
    invokeRepeating("Fire", &EnemyWeaponController::Fire, delay, fireRate);
    disparandoLaser = true;
}

void EnemyWeaponController::CancelFire() {
    if (!disparandoLaser) return;
    cancelInvoke("Fire");
    disparandoLaser = false;
}

void EnemyWeaponController::Fire() {
    if (!shot || !shotSpawn) return;
    const Transform& t = shotSpawn->transform();
    Vector3 p = t.position();
    spawnFromPool(*shot, {p.x, spawnValuesY, p.z}, t.rotation());
}
