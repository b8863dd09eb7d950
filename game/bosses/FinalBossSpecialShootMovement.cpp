/*
 * Aims a shot once, at its start or when handed out again, then moves it along its own forward
 * axis in physics steps without steering.
 */
#include "game/bosses/FinalBossSpecialShootMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void FinalBossSpecialShootMovement::onStart() { apunta(); }
void FinalBossSpecialShootMovement::onHandOut() { apunta(); }

// Without a player the shot keeps the aim it last had.
void FinalBossSpecialShootMovement::apunta() {
    if (GameObject* p = Runtime::get().findWithTag("Player")) UltimaPosicionEnemigo = p->transform().position();
    // A target at the shot's own position gives no direction, so the present rotation is kept.
    if ((UltimaPosicionEnemigo - transform().position()).sqrMagnitude() > 1e-10f) transform().lookAt(UltimaPosicionEnemigo);
    shootCurrentTime = 0;
}

void FinalBossSpecialShootMovement::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    MoverTemplate2();
}

void FinalBossSpecialShootMovement::MoverTemplate2() {
    // The default shootSpeed of 0.1 gives 0.1 x 100 = 10 units per second.
    transform().translate(Vector3::forward() * (Time::deltaTime() * shootSpeed * 100.0f), Space::Self);
}
