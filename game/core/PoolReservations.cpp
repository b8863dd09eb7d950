/*
 * Tops each listed pool up to its reserve: 10 wanted with 4 present builds 6.
 */
#include "game/core/PoolReservations.h"

#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"

void PoolReservations::onStart() {
    for (auto& [t, n] : reservas) {
        if (!t) continue;
        if (ObjectPool* pool = Pool::get(*t); pool && pool->size() < n) pool->prewarm(n - pool->size());
    }
}
