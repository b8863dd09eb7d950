// What every shot does when it appears and when it bursts: a flash, an explosion, back to its pool.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

namespace ShotBurst {
// The muzzle flash at the shot's position with the flash template's own rotation, unparented.
// Without a pool only `primeraActivacion` places one (a copy).
void fogonazo(GameObject& shot, const Template* muzzleFire, bool primeraActivacion);
// The explosion at the shot's pose, then the shot leaves play.
void revienta(GameObject& shot, const Template* explosion);
// A friendly shot meeting an "Enemy" object: asteroids only flash, the snake handles its own hits, a hittable
// boss turret takes `power` (a quarter of it from the player's shots while the boss readies its fire or its beam),
// anything else with an enemy life takes `power`.
void hiereEnemigo(GameObject& enemy, float power, bool disparoJugador);
} // namespace ShotBurst
