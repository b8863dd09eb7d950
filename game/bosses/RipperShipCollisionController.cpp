/*
 * Takes the contact damage from the parent controller at start; without such a parent,
 * danyoColision keeps its set value.
 */
#include "game/bosses/RipperShipCollisionController.h"

#include "engine/core/GameObject.h"
#include "game/bosses/FinalBossRipperController.h"

void RipperShipCollisionController::onStart() {
    scriptControlRipperNavePadre = getComponentInParent<FinalBossRipperController>();
    if (FinalBossRipperController* jefe = scriptControlRipperNavePadre.get()) danyoColision = jefe->danyoFisicoChoqueNave;
}
