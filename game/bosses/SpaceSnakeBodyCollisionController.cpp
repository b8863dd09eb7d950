/*
 * Takes the contact damage from the snake controller found in the parents, once at start; without
 * one, danyoColision keeps its own value.
 */
#include "game/bosses/SpaceSnakeBodyCollisionController.h"

#include "engine/core/GameObject.h"
#include "game/bosses/FinalBossSnakeController.h"

void SpaceSnakeBodyCollisionController::onStart() {
    scriptControlSerpPadre = getComponentInParent<FinalBossSnakeController>();
    if (FinalBossSnakeController* serpiente = scriptControlSerpPadre.get()) danyoColision = serpiente->danyoSerpiente;
}
