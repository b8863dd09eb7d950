/*
 * Links the head collider to the snake controller above it: the damage is copied from there at
 * start, and trigger contacts are passed back as wall holes or lost life.
 */
#include "game/bosses/SpaceSnakeHeadCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/bosses/FinalBossSnakeLifeController.h"
#include "game/enemies/PlayerLaserCollisionController.h"

void SpaceSnakeHeadCollisionController::onStart() {
    scriptControlSerpPadre = getComponentInParent<FinalBossSnakeController>();
    if (FinalBossSnakeController* serpiente = scriptControlSerpPadre.get()) danyoColision = serpiente->danyoSerpiente;
}

void SpaceSnakeHeadCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    FinalBossSnakeController* serpiente = scriptControlSerpPadre.get();
    // Without a parent controller no contact has any effect, and the stage border tag is ignored
    // before the substring tests below.
    if (!serpiente || otro.compareTag("limiteEscenario")) return;

    // Each snake breaks through its own wall: the main one the lower, the second one the upper.
    if (otro.tagContains("LimiteSupAsteroide") && serpiente->idSerpiente == 2) serpiente->AgujeroSueloNormal(true);
    if (otro.tagContains("LimiteInfAsteroide") && serpiente->idSerpiente == 1) serpiente->AgujeroSueloNormal(true);
    // The shot's own laserPower decides the damage, and the life controller is looked up on the
    // object that holds the snake controller.
    if (otro.tagContains("DisparoJugador"))
        if (auto* disparo = otro.getComponent<PlayerLaserCollisionController>())
            if (auto* vida = serpiente->getComponent<FinalBossSnakeLifeController>()) vida->GetDamage(disparo->laserPower);
}
