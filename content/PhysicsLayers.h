// The physics layers of every play scene, and which of them may touch.
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace PhysicsLayers {
inline constexpr int Boundary = Layers::IgnoreRaycast; // the field's volume: rays pass through it
inline constexpr int Ship = 8;
inline constexpr int ShipTouch = 9; // the finger's pad under the hero ship: rays only
inline constexpr int PlayerShot = 10;
inline constexpr int Ally = 11;
inline constexpr int Enemy = 12;
inline constexpr int EnemyShot = 13;
inline constexpr int AllyShot = 14;
inline constexpr int Pickup = 15;
inline constexpr int BossHull = 16; // a boss's hull and wings: they touch the hero's ship only, so shots reach the guns

// Player shots miss the hero and each other, ally shots miss the friends, enemy shots pass
// through each other, the touch pad touches nothing, and a boss's hull touches only the hero. Every play scene calls it when built.
void configure();
} // namespace PhysicsLayers
