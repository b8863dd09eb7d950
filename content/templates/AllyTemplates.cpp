#include "content/templates/AllyTemplates.h"

#include "content/PhysicsLayers.h"

#include "content/art/AllyArt.h"
#include "content/art/EnemyArt.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/PickupTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/allies/AllyLifeBar.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/allies/AllyWeaponController.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/AllyLaserCollisionController.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyLaserCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/enemies/MoverDisparoEnemigo.h"
#include "game/player/Mover.h"
#include "game/story/ControlaEscenaEspecialRizo.h"

namespace {
// Friendly ships are turned to yaw 180 like the hero: local -z is the nose, local +z the tail.
ParticleSystem& addFlame(GameObject& ship, const char* name, float x, float z) {
    GameObject& g = ship.createChild(name);
    g.transform().setLocalPosition({x, -0.05f, z});
    auto& ps = g.addComponent<ParticleSystem>();
    ps.emission.rateOverTime = 5;
    ps.direction = {0, 0, 1};
    ps.spreadDegrees = 8;
    ps.startSpeed = 3.0f;
    ps.startLifetime = 0.35f;
    ps.startSize = 0.35f;
    ps.endSize = 0.04f;
    ps.startColor = {1.0f, 0.86f, 0.5f, 0.9f};
    ps.endColor = {1.0f, 0.3f, 0.05f, 0.0f};
    ps.maxParticles = 32;
    return ps;
}

// The energy bar rides just behind the ship, which is below it on screen.
void addLifeBar(GameObject& ship, AllyLifeController& vida, float z) {
    GameObject& bar = ship.createChild("LifeBar");
    bar.transform().setLocalPosition({0, 0.1f, z});
    auto& back = bar.addComponent<Renderer>();
    back.art = kLifeBarBackArt;
    back.sortingOrder = 6;
    GameObject& fill = bar.createChild("Fill");
    fill.transform().setLocalPosition({0, 0.05f, 0});
    auto& r = fill.addComponent<Renderer>();
    r.art = kLifeBarFillArt;
    r.sortingOrder = 7;
    auto& lb = bar.addComponent<AllyLifeBar>();
    lb.vida = &vida;
    lb.relleno = &r;
    lb.ancho = 1;
}

AllyWeaponController& addGun(GameObject& ship, float z) {
    GameObject& muzzle = ship.createChild("ShotSpawn");
    muzzle.transform().setLocalPosition({0, 0, z});
    auto& gun = ship.addComponent<AllyWeaponController>();
    gun.shot = &ShotAlly;
    gun.shotOverpower = &ShotAllyOver;
    gun.shotSpawn = &muzzle;
    gun.fireRate = 0.6f;
    gun.delay = 1;
    gun.spawnValuesY = 5;
    return gun;
}

AllyLifeController& addLife(GameObject& ship) {
    auto& vida = ship.addComponent<AllyLifeController>();
    vida.MAXAllyHealth = 4;
    vida.AllyHealth = 4;
    vida.originalTempInvencible = 0.3f;
    vida.hitEffectVFX = &FxHit;
    vida.powerUpEffectVFX = &PowerUpFX;
    return vida;
}

void wingBody(GameObject& ship, const char* art, Vector3 hull) {
    // Its four parts, at most two hit flashes (0.5 s, hits 0.3 s apart or more) and a glow per repair of the last
    // 1.5 s, as children: room for them all, so their hand-outs in play do not grow the list.
    ship.transform().reserveChildren(32);
    ship.tag = "Ally";
    ship.layer = PhysicsLayers::Ally;
    auto& box = ship.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = hull;
    // The ship's own look comes first: it is the renderer the life component tints.
    ship.addComponent<Renderer>().art = art;
}

// CAT and HAWK: the code gives them their corner posts; they leave after their 40 s to a point parked off
// screen inside the boundary, and are removed 7 s into the exit so that their farewell can finish.
void buildWingman(GameObject& root, const char* art, float exitX) {
    root.addComponent<FPPoolID>();
    wingBody(root, art, {1.6f, 1.2f, 1.6f});
    ParticleSystem& a = addFlame(root, "FlameL", 0.22f, 0.9f);
    ParticleSystem& b = addFlame(root, "FlameR", -0.22f, 0.9f);
    auto& mov = root.addComponent<AllyMovementController>();
    mov.propulsorNave = &a;
    mov.propulsorNave2 = &b;
    mov.speed = 0.015f;
    mov.speedZ = 0;
    mov.amplitude = 1.2f;
    mov.timeMove = 1.5f;
    mov.spawnValuesY = 5;
    mov.DuracionAliadoAyudando = 40;
    mov.posicionRetiradaX = exitX;
    mov.posicionRetiradaZ = -8;
    // Long enough for the farewell to finish even when it must first push a finished call aside (about 7.7 s):
    // a farewell cut off stays the current dialog and silences every later line.
    mov.contadorBorrarRastro = 9;
    AllyLifeController& vida = addLife(root);
    addGun(root, -1.1f);
    addLifeBar(root, vida, 1.05f);
}

GameObject& buildChaser(GameObject& root, const char* name, float x) {
    GameObject& c = root.createChild(name);
    c.tag = "EnemyShip";
    c.layer = PhysicsLayers::Enemy;
    // Behind RIZO (local +z) and turned back toward him: its nose, local +z of its own, points up the field.
    c.transform().setLocalPosition({x, 0, 2.2f});
    c.transform().setLocalEulerAngles({0, 180, 0});
    auto& box = c.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {1.1f, 1.2f, 1.2f};
    c.addComponent<Renderer>().art = kChaserArt;
    GameObject& muzzle = c.createChild("ShotSpawn");
    muzzle.transform().setLocalPosition({0, 0, 0.8f});
    auto& gun = c.addComponent<EnemyWeaponController>();
    gun.shot = &ShotChaser;
    gun.shotSpawn = &muzzle;
    gun.fireRate = 1.2f;
    gun.delay = 1;
    gun.spawnValuesY = 5;
    auto& life = c.addComponent<EnemyLifeController>();
    life.especialEnemyFP = true;
    life.originalEnemyHealth = 3;
    life.enemyHealth = 3;
    life.puntosPorDestruir = 300;
    life.destructionVFX = &FxExplosionS;
    life.hitEffect = &FxHit;
    life.hitEffectPosition = &c;
    life.velocidadDanyo = 3;
    return c;
}

// RIZO flies in to the centre and drifts up the field with two chasers on his tail: the rescue clock.
void buildEventoRizo(GameObject& root) {
    root.addComponent<FPPoolID>();
    GameObject& ship = root.createChild("RIZO_Ship");
    wingBody(ship, kAllyRizoArt, {1.2f, 1.2f, 1.0f});
    ParticleSystem& a = addFlame(ship, "FlameL", 0.16f, 0.58f);
    ParticleSystem& b = addFlame(ship, "FlameR", -0.16f, 0.58f);
    AllyLifeController& vida = addLife(ship);
    AllyWeaponController& gun = addGun(ship, -0.7f);
    addLifeBar(ship, vida, 0.75f);

    auto& mov = root.addComponent<AllyMovementController>();
    mov.propulsorNave = &a;
    mov.propulsorNave2 = &b;
    mov.posicionFinalX = 0;
    mov.posicionFinalZ = 0;
    mov.speed = 0.015f;
    mov.speedZ = 0.012f;
    mov.amplitude = 1.2f;
    mov.timeMove = 1.5f;
    mov.spawnValuesY = 5;
    mov.posicionZReposo = 1;
    mov.posicionRetiradaX = 0;
    mov.posicionRetiradaZ = 15;
    mov.contadorBorrarRastro = 10;
    // The usual gift, the one for a hero in trouble, and the "Original" difficulty's prize.
    mov.regaloAlJugador = &PickUpWeaponPower;
    mov.regaloAlJugadorMUYTOCADO = &PickUpHealthFull;
    mov.regaloEspecial = &PickUpNewLife;
    mov.scriptVidaAliado = &vida;
    mov.scriptDisparoAliado = &gun;

    auto& evento = root.addComponent<ControlaEscenaEspecialRizo>();
    evento.Perseguidor1 = &buildChaser(root, "Perseguidor1", -0.5f);
    evento.Perseguidor2 = &buildChaser(root, "Perseguidor2", 0.5f);
    evento.contadorBorrarRastro = 8;
}

void expiresAfter(GameObject& root, float seconds) {
    auto& t = root.addComponent<DestroyByTime>();
    t.lifetime = seconds;
    t.originalLifeTime = seconds;
}

void buildAllyShot(GameObject& root, const char* art, float power, Color trail) {
    root.tag = "DisparoAliado";
    root.layer = PhysicsLayers::AllyShot;
    root.addComponent<FPPoolID>();
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.22f, 1.4f, 0.8f};
    auto& look = root.addComponent<Renderer>();
    look.art = art;
    look.sortingOrder = 4;
    auto& tr = root.addComponent<TrailRenderer>();
    tr.time = 0.08f;
    tr.startWidth = 0.12f;
    tr.startColor = trail;
    tr.endColor = trail.withAlpha(0);
    tr.maxPoints = 10;
    auto& mover = root.addComponent<Mover>();
    mover.speed = 0.35f;
    mover.spawnValuesY = 5;
    auto& hit = root.addComponent<AllyLaserCollisionController>();
    hit.laserPower = power;
    hit.explosion = &ShotSparkFX;
    expiresAfter(root, 2);
}

void buildChaserShot(GameObject& root) {
    root.tag = "EnemyShoot";
    root.layer = PhysicsLayers::EnemyShot;
    root.addComponent<FPPoolID>();
    auto& body = root.addComponent<SphereCollider>();
    body.isTrigger = true;
    body.radius = 0.18f;
    GameObject& look = root.createChild("Look");
    look.transform().setLocalEulerAngles({90, 0, 0});
    look.addComponent<Renderer>().art = kEnemyShotArt;
    root.addComponent<MoverDisparoEnemigo>().speed = 0.2f;
    auto& hit = root.addComponent<EnemyLaserCollisionController>();
    hit.laserPower = 0.5f;
    hit.muzzleFire = &FxEnemyMuzzle;
    hit.explosion = &FxSpark;
    expiresAfter(root, 4);
}

// Hidden until "WarningActivado", then blinking; switching it off ends in "PARAWARNING", where the spawner
// takes the arrow back.
const AnimatorController& warningAnimation() {
    static const AnimatorController anim = AnimatorBuilder("Warning")
                                               .boolParam("WarningActivado")
                                               .state("Oculto", 0.1f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .to("Parpadeo")
                                               .when("WarningActivado")
                                               // Switched off before it ever showed: it still ends.
                                               .to("PARAWARNING")
                                               .whenNot("WarningActivado")
                                               .exitTime(1)
                                               .state("Parpadeo", 0.5f)
                                               .loop()
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.25f, 0.15f)
                                               .key(0.5f, 1.0f)
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(0.25f, Vector3{1.25f, 1, 1.25f})
                                               .key(0.5f, Vector3{1, 1, 1})
                                               .to("PARAWARNING")
                                               .whenNot("WarningActivado")
                                               .state("PARAWARNING", 0.2f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .build();
    return anim;
}

void buildWarning(GameObject& root, float yaw) {
    root.addComponent<FPPoolID>();
    root.transform().setLocalEulerAngles({0, yaw, 0});
    root.transform().setLocalScale({1.3f, 1, 1.3f});
    GameObject& arrow = root.createChild("Arrow");
    auto& r = arrow.addComponent<Renderer>();
    r.art = kWarningArrowArt;
    r.sortingOrder = 20;
    r.material().color = {1, 1, 1, 0};
    arrow.addComponent<Animator>().controller = &warningAnimation();
}
} // namespace


const Template AllyCAT{"Ally_CAT", [](GameObject& r) { buildWingman(r, kAllyCatArt, 8); }};
const Template AllyHAWK{"Ally_HAWK", [](GameObject& r) { buildWingman(r, kAllyHawkArt, -8); }};
const Template EventoRizo{"Evento_Rizo", &buildEventoRizo};
const Template ShotAlly{"ShotAlly",
                        [](GameObject& r) { buildAllyShot(r, kAllyShotArt, 0.5f, {0.6f, 1.0f, 0.4f, 0.7f}); }};
const Template ShotAllyOver{"ShotAllyOver",
                            [](GameObject& r) { buildAllyShot(r, kAllyShotOverArt, 1.0f, {0.3f, 1.0f, 0.9f, 0.75f}); }};
const Template ShotChaser{"ShotChaser", &buildChaserShot};
// The arrow's art points along local +x: the right one points out of the right edge, the left one turned over.
const Template WarningRight{"WarningRight", [](GameObject& r) { buildWarning(r, 0); }};
const Template WarningLeft{"WarningLeft", [](GameObject& r) { buildWarning(r, 180); }};
