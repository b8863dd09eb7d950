// The two ways every pooled life ends or begins: through the pool when the scene has one, else by copy.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

// Hands out a copy of `t` (setting its FPPoolID) when a pool manager is present, else instantiates one.
GameObject* spawnFromPool(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Returns `obj` to the pool named by the nearest FPPoolID on it or its ancestors; destroys it without a pool.
// Returns false when nothing was done (no FPPoolID and a pool present).
bool returnToPool(GameObject& obj);
