/*
 * Each frame outside the pause menu, finds the player's ship and turns the turret part of the way
 * toward its level bearing. The target is kept between frames, so the tag search runs only when it
 * is gone, inactive or tagged otherwise.
 */
#include "game/bosses/FinalBossGiraTorretas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

namespace {
// The player's ship: the one already aimed at while it still flies, else the first one tagged "Player".
GameObject* jugador(const Ref<GameObject>& actual) {
    if (GameObject* g = actual.get(); g && g->activeInHierarchy() && g->compareTag("Player")) return g;
    return Runtime::get().findWithTag("Player");
}
} // namespace

void FinalBossGiraTorretas::onStart() {
    if (GameObject* p = Runtime::get().findWithTag("Player")) target = p;
}

void FinalBossGiraTorretas::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    GameObject* p = jugador(target);
    if (!p) return;
    target = p;
    const Vector3 yo = transform().position();
    const Vector3 objetivo = p->transform().position();
    // A direction, not a place: using the turret's own height for y keeps the aim level.
    targetPoint = Vector3{objetivo.x, yo.y, objetivo.z} - yo;
    // Straight above or below the ship there is no heading to look along, so the last aim holds.
    if (targetPoint.sqrMagnitude() < 1e-10f) return;
    targetRotation = Quaternion::lookRotation(targetPoint, Vector3::up());
    // At speed 5 a 0.02 s frame closes a tenth of the remaining angle.
    transform().setRotation(Quaternion::slerp(transform().rotation(), targetRotation, Time::deltaTime() * turnSpeed));
}
