#include "game/player/LandscapePlayerLifeController.h"

#include "engine/core/GameObject.h"
#include "game/core/PoolHelpers.h"

void LandscapePlayerLifeController::HealthShip(float health) {
    if (PlayerHealth < MAXPlayerHealth) PlayerHealth += health;
    else PlayerHealth = MAXPlayerHealth;
    if (powerUpEffectVFX) spawnFromPool(*powerUpEffectVFX, transform().position(), Quaternion::identity(), &transform());
}
