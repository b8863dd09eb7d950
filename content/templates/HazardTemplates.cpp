#include "content/templates/HazardTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/HazardArt.h"
#include "content/templates/EffectTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Renderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/AsteroidCollisionController.h"
#include "game/enemies/EnemyCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/FragmentSpawnController.h"
#include "game/enemies/MeteorSpawnFragments.h"
#include "game/enemies/MoverFragmentoMeteoro.h"
#include "game/enemies/RotadorAsteroides.h"
#include "game/player/Mover.h"

namespace {
struct Body {
    const char* tag;
    const char* art;
    Vector3 scale;
    float health;
    int points;
    const Template* explosion;
};

// What every hazard shares: pooled, an enemy-layer trigger, a look, and a life with its hit flash.
EnemyLifeController& body(GameObject& root, const Body& b) {
    root.tag = b.tag;
    root.layer = PhysicsLayers::Enemy;
    root.transform().setLocalScale(b.scale);
    // Every shot flashes on an asteroid or a worn separator: room for the hit effects of a stream of fire.
    root.transform().reserveChildren(64);
    root.addComponent<FPPoolID>();
    root.addComponent<Renderer>().art = b.art;
    auto& life = root.addComponent<EnemyLifeController>();
    life.originalEnemyHealth = b.health;
    life.enemyHealth = b.health;
    life.puntosPorDestruir = b.points;
    life.destructionVFX = b.explosion;
    life.hitEffect = &FxHit;
    life.hitEffectPosition = &root;
    life.multiplicadorAparicion = 1;
    life.velocidadDanyo = 3;
    return life;
}

void sphere(GameObject& root, float radius) {
    auto& c = root.addComponent<SphereCollider>();
    c.isTrigger = true;
    c.radius = radius;
}

void drift(GameObject& root, float speed) {
    auto& m = root.addComponent<Mover>();
    m.speed = speed;
    m.spawnValuesY = 5;
}

// A flat look turned edge-on would shrink to a sliver; two more copies across the other two planes keep the
// rock solid from every side as it turns, and their overlap shifts like light on a lumpy body.
void tumble(GameObject& root, const char* art, float degreesPerSecond) {
    root.addComponent<RotadorAsteroides>().velocidadRotAsteroide = degreesPerSecond;
    const Vector3 planes[] = {{90, 0, 0}, {0, 0, 90}};
    for (Vector3 e : planes) {
        GameObject& side = root.createChild("Side");
        side.transform().setLocalEulerAngles(e);
        side.transform().setLocalScale({0.88f, 0.88f, 0.88f});
        auto& look = side.addComponent<Renderer>();
        look.art = art;
        look.sortingOrder = -1;
    }
}

void buildAsteroid(GameObject& root, const char* art, float scale, float health, float speed, float spin) {
    body(root, {"EnemyAsteroid", art, {scale, scale, scale}, health, 50, &FxAsteroidDust});
    sphere(root, 0.45f);
    drift(root, speed);
    root.addComponent<AsteroidCollisionController>();
    tumble(root, art, spin);
}

void buildMeteor(GameObject& root) {
    body(root, {"Enemy", kMeteorArt, {1.5f, 1.5f, 1.5f}, 3, 150, &FxMeteorBurst});
    sphere(root, 0.45f);
    drift(root, -0.05f);
    tumble(root, kMeteorArt, 30);
    auto& burst = root.addComponent<MeteorSpawnFragments>();
    burst.posSpawnFrag = &root;
    burst.spawnValuesY = 5;
    burst.fragmentosDeMeteoro = {&FragA, &FragB};
    root.addComponent<EnemyCollisionController>();
}

void buildFragment(GameObject& root, const char* art) {
    body(root, {"EnemyFragment", art, {0.6f, 0.6f, 0.6f}, 1, 50, &FxExplosionS});
    sphere(root, 0.5f);
    auto& mov = root.addComponent<MoverFragmentoMeteoro>();
    mov.speedX = mov.originalSpeedX = 0.05f;
    mov.speedZ = -0.06f;
    mov.tiempoNoColisionCompis = 0.5f;
    root.addComponent<FragmentSpawnController>();
    root.addComponent<EnemyCollisionController>();
    tumble(root, art, 120);
}

void buildSeparator(GameObject& root) {
    // Long in z: the knock sides are read from the scale, so the scale carries the length.
    body(root, {"EnemySeparator", kSeparatorArt, {0.6f, 1, 8}, 1, 0, nullptr});
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {1, 1.2f, 1};
    drift(root, -0.05f);
}
} // namespace

const Template Asteroid{"Asteroid", [](GameObject& r) { buildAsteroid(r, kAsteroidArt, 1.2f, 1, -0.06f, 40); }};
const Template BIGAsteroid{"BIGAsteroid", [](GameObject& r) { buildAsteroid(r, kBigAsteroidArt, 3, 2, -0.04f, 20); }};
const Template Meteor{"Meteor", &buildMeteor};
const Template FragA{"MeteorFragA", [](GameObject& r) { buildFragment(r, kMeteorFragAArt); }};
const Template FragB{"MeteorFragB", [](GameObject& r) { buildFragment(r, kMeteorFragBArt); }};
const Template Separator{"SpaceSeparator", &buildSeparator};
