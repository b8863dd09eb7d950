/*
 * Fires through a repeating call named "Fire", with `disparandoLaser` recording whether it is
 * running. Pool hand-out starts it and return cancels it, while the life controller interrupts it
 * during invulnerability.
 */
#include "game/allies/AllyWeaponController.h"

#include "engine/core/GameObject.h"
#include "game/core/PoolHelpers.h"

void AllyWeaponController::onStart() { StartFire(); }
void AllyWeaponController::onHandOut() { StartFire(); }
void AllyWeaponController::onReturn() { CancelFire(); }

void AllyWeaponController::StartFire() {
    if (disparandoLaser) return;
    // The interval is taken now: a later change of fireRate waits for the next start.
    invokeRepeating("Fire", &AllyWeaponController::Fire, delay, fireRate);
    disparandoLaser = true;
}

void AllyWeaponController::CancelFire() {
    if (!disparandoLaser) return;
    cancelInvoke("Fire");
    disparandoLaser = false;
}

void AllyWeaponController::Fire() {
    const Template* t = weaponPower == 2 ? shotOverpower : shot;
    // A missing template or muzzle skips this shot only; the timer keeps running.
    if (!t || !shotSpawn) return;
    const Transform& muzzle = shotSpawn->transform();
    Vector3 p = muzzle.position();
    spawnFromPool(*t, {p.x, spawnValuesY, p.z}, muzzle.rotation());
}
