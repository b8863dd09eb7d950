/*
 * Rebuilds the table of touching layers from a reset, so repeated calls give the same result.
 */
#include "content/PhysicsLayers.h"

void PhysicsLayers::configure() {
    PhysicsWorld& w = PhysicsWorld::get();
    w.resetLayerCollisions();
    for (int layer = 0; layer < Layers::Count; ++layer) w.setLayerCollision(ShipTouch, layer, false);
    w.setLayerCollision(PlayerShot, Ship, false);
    w.setLayerCollision(PlayerShot, PlayerShot, false);
    w.setLayerCollision(AllyShot, Ally, false);
    w.setLayerCollision(AllyShot, Ship, false);
    w.setLayerCollision(EnemyShot, EnemyShot, false);
    // Writes each pair outright: true for Ship, false for the others, BossHull itself included.
    for (int layer = 0; layer < Layers::Count; ++layer) w.setLayerCollision(BossHull, layer, layer == Ship);
}
