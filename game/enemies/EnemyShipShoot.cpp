/*
 * Fires from the physics step whenever its clock is due, playing the gun's particles even if no
 * bullet is set, and holds fire while the pause menu is open.
 */
#include "game/enemies/EnemyShipShoot.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void EnemyShipShoot::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    if (Time::time() < nextFire) return;
    // Counted from now, not from the missed due time, so a long pause is followed by one shot and
    // not a volley.
    nextFire = Time::time() + fireRate;
    if (EF_Enemy_Gun_Light_01) EF_Enemy_Gun_Light_01->play();
    if (!Bullet) return;
    Vector3 p = ShotSpawn01 ? ShotSpawn01->transform().position() : transform().position();
    Bullet->instantiate(p, transform().rotation());
}
