// The drop roll of enemies and boss turrets: one draw between 0 and 100 against the bands of the pickup templates,
// visiting the free slots of GameController::droppedPickups. Drops land at (x, 5, z) of `at`.
#pragma once

#include "engine/core/Math.h"

void dropPickUps(Vector3 at, float multiplicadorAparicion, bool& pickUpDropeado, bool& noLuckThisTime);
