// The two ways every pooled life ends or begins: through the pool when the scene has one, else by copy.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

// Hands out a copy of `t` (setting its FPPoolID) when a pool manager is present, else instantiates one.
GameObject* spawnFromPool(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Ends `obj`'s time in play. What came from a pool (the nearest FPPoolID on it or its ancestors names the
// template) goes back to that pool, whole; whatever has no pool to go back to is destroyed.
// True when it went back to a pool, false when it was destroyed.
bool returnToPool(GameObject& obj);
