/*
 * Reads the view's corners once at start, then on each timer tick places one template copy at a
 * random x between them, so a later camera change does not move the spawn strip.
 */
#include "game/spawning/ORIGINALTemplateSpawners.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/spawning/SpawnBounds.h"

void ORIGINALTemplateSpawners::onStart() {
    SpawnBounds::esquinasViewport(bottomLeftWorld, topRightWorld);
    invokeRepeating("SpawnWaves", &ORIGINALTemplateSpawners::SpawnWaves, spawnTime, spawnTime);
}

void ORIGINALTemplateSpawners::SpawnWaves() {
    if (!templateObject) return;
    float x = Random::range(bottomLeftWorld.x + 0.75f, topRightWorld.x - 0.75f);
    // Never pooled: these are plain copies.
    templateObject->instantiate({x, spawnValues.y, topRightWorld.y - 5.0f}, Quaternion::identity());
}
