/*
 * Assembles the Ripper ship and returns handles to its root, turrets, boss controller and laser.
 * addRipperShip builds the hull parts first, because the turrets are given the list of damage
 * receivers gathered from them. The six optional turrets follow, then the final cannon, the fires
 * and the laser, which shares the final cannon's weapons and aim. The ship comes back switched
 * off, with the cannon and the beam's glows at zero size and the fires inactive, so each can be
 * brought in at its own moment of the fight.
 */
#include "content/scenes/Stage3Boss.h"
#include "content/PhysicsLayers.h"

#include "content/art/RipperArt.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/RipperTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/FinalBossGiraTorretas.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossMoverNave.h"
#include "game/bosses/FinalBossReplicaDamage.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/bosses/FinalBossTurretLifeController.h"
#include "game/bosses/FinalBossWeaponController.h"
#include "game/bosses/RipperShipCollisionController.h"
#include "game/player/ControlPuntoDeMira.h"

#include <vector>

namespace {
// The final cannon lies flat in the hull until "activarTorreta" raises it.
const AnimatorController& finalTurretAnimation() {
    // Raised has no transition back to Hidden, so clearing the flag does not lower the cannon
    // again. The scale overshoots to 1.2 at 0.6 s and settles at 1 after a full second.
    static const AnimatorController anim = AnimatorBuilder("RipperFinalTurret")
                                               .boolParam("activarTorreta")
                                               .state("Hidden", 1.0f)
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{0, 0, 0})
                                               .to("Raised")
                                               .when("activarTorreta")
                                               .state("Raised", 1.0f)
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{0, 0, 0})
                                               .key(0.6f, Vector3{1.2f, 1.2f, 1.2f})
                                               .key(1.0f, Vector3{1, 1, 1})
                                               .build();
    return anim;
}

// Pulses over its turret while it shows.
const AnimatorController& reticleAnimation() {
    // Drives the scale only. Waiting has no track, and neither state touches the alpha that
    // reticle() sets to 0, so the pulse alone does not make the image visible.
    static const AnimatorController anim = AnimatorBuilder("RipperReticle")
                                               .boolParam("apuntando")
                                               .state("Waiting", 1.0f)
                                               .to("Pulsing")
                                               .when("apuntando")
                                               .state("Pulsing", 0.6f)
                                               .loop()
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(0.3f, Vector3{0.8f, 0.8f, 0.8f})
                                               .key(0.6f, Vector3{1, 1, 1})
                                               .build();
    return anim;
}

struct Turret {
    const char* name;
    const Template* shot;
    // Seconds between shots, not shots per second: a larger number means slower fire.
    float fireRate;
    float delay;
};

// Comets from the wing tips, aimed orbs from the wings, straight bolts from the bow (at kRipperTurretSpots): a
// little over two shots a second from the six, which a player who reacts in a quarter second can weave through.
constexpr float kTurretLife = 10;
// The rate works out as 2/3.2 + 2/2.6 + 2/2.2, about 2.3 shots a second. Row i is placed at
// kRipperTurretSpots[i], so the order here has to follow that table. The delays all differ, which
// keeps the turrets from opening fire together.
const Turret kTurrets[6] = {
    {"T1", &ShotTurretComet, 3.2f, 0.0f},    {"T2", &ShotTurretAimed, 2.6f, 0.5f},
    {"T3", &ShotTurretStraight, 2.2f, 0.9f}, {"T4", &ShotTurretStraight, 2.2f, 1.2f},
    {"T5", &ShotTurretAimed, 2.6f, 0.3f},    {"T6", &ShotTurretComet, 3.2f, 0.7f},
};

// The damage receivers of the hull parts. Each turret gets the list as it stands when the turret
// is built, so a part added later would be absent from the turrets made before it.
struct Hull {
    std::vector<Ref<FinalBossReplicaDamage>> replicas;
};

// Each part sits at the root's origin, and only the box is moved, by its centre, to cover the
// part's share of the art. The part also adds its damage receiver to the hull's list. It is on the
// BossHull layer, while the turrets are on Enemy, so the two can be told apart in collisions.
GameObject& hullPart(GameObject& root, const char* name, const char* art, Vector3 box, Vector3 centre, Hull& hull) {
    GameObject& g = root.createChild(name);
    g.tag = "EnemyRipperFinalBoss";
    g.layer = PhysicsLayers::BossHull;
    g.addComponent<Renderer>().art = art;
    hull.replicas.push_back(&g.addComponent<FinalBossReplicaDamage>());
    auto& body = g.addComponent<BoxCollider>();
    body.isTrigger = true;
    body.size = box;
    body.center = centre;
    g.addComponent<RipperShipCollisionController>();
    return g;
}

// Adds a muzzle child and a weapon that fires from it. It can be called more than once on the same
// object, as the final cannon does to carry two weapons. The weapon is given the template's
// address, so the template has to outlive the ship.
FinalBossWeaponController& gun(GameObject& turret, const char* muzzleName, Vector3 muzzle, const Template& shot,
                               float fireRate, float delay) {
    GameObject& point = turret.createChild(muzzleName);
    point.transform().setLocalPosition(muzzle);
    auto& w = turret.addComponent<FinalBossWeaponController>();
    w.shot = &shot;
    w.shotSpawn = &point;
    w.fireRate = fireRate;
    w.delay = delay;
    w.spawnValuesY = 5;
    return w;
}

FinalBossTurretLifeController& turretLife(GameObject& t, float health, int points, const Hull& hull) {
    t.layer = PhysicsLayers::Enemy;
    auto& body = t.addComponent<SphereCollider>();
    body.isTrigger = true;
    body.radius = 0.75f;
    GameObject& fxPoint = t.createChild("HitPoint");
    fxPoint.transform().setLocalPosition({0, 0.3f, 0});
    auto& life = t.addComponent<FinalBossTurretLifeController>();
    life.enemyHealth = health;
    life.destructionVFX = &FxTurretExplosion;
    life.hitEffect = &FxHit;
    life.positionHITDestruction = &fxPoint;
    life.puntosPorDestruir = points;
    life.multiplicadorAparicion = 4;
    life.arrayReplicarDanyo = hull.replicas;
    return life;
}

// World size is 190 pixels at 0.01, so 1.9 across, shrinking to 1.52 in the pulse: about the width
// of the turret's sphere, 1.5.
ControlPuntoDeMira& reticle(GameObject& turret) {
    GameObject& g = turret.createChild("Reticle");
    g.transform().setLocalPosition({0, 0.6f, 0});
    auto& canvas = g.addComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.worldUnitsPerPixel = 0.01f;
    g.addComponent<RectTransform>().sizeDelta = {190, 190};
    auto& image = g.addComponent<Image>();
    image.art = kRipperReticleArt;
    image.color = {1, 1, 1, 0};
    g.addComponent<Animator>().controller = &reticleAnimation();
    return g.addComponent<ControlPuntoDeMira>();
}

// Size also sets the spread of the source and the final size of the particles, so one number
// scales the whole fire. It starts inactive, and switching on the ship's root does not light it.
GameObject& fire(GameObject& root, const char* name, Vector3 at, float size, float rate) {
    GameObject& g = root.createChild(name);
    g.transform().setLocalPosition(at);
    auto& ps = g.addComponent<ParticleSystem>();
    ps.emission.rateOverTime = rate;
    ps.startLifetime = 0.8f;
    ps.startSpeed = 1.8f;
    ps.startSize = size;
    ps.endSize = size * 0.3f;
    ps.startColor = {1.0f, 0.7f, 0.25f, 1};
    ps.endColor = {0.35f, 0.08f, 0.08f, 0};
    ps.direction = {0, 0, -1}; // the smoke streams back along the hull, up the screen
    ps.spreadDegrees = 25;
    ps.shapeRadius = size * 0.6f;
    // Live particles number about rate * 0.8 s: 56 for the strongest fire, at rate 70. A rate
    // above 80 would run into this cap.
    ps.maxParticles = 64;
    g.setActive(false);
    return g;
}

// Hidden by zero scale rather than switched off, so it has to be scaled up to be seen. It is drawn
// at order 4.
GameObject& glow(GameObject& root, const char* name, const char* art, Vector3 at) {
    GameObject& g = root.createChild(name);
    g.transform().setLocalPosition(at);
    g.transform().setLocalScale({0, 0, 0});
    auto& r = g.addComponent<Renderer>();
    r.art = art;
    r.sortingOrder = 4;
    r.flash = true;
    return g;
}
} // namespace

// withTurrets only decides on the six turrets. Without them the boss's three turret lists stay
// empty and no entry of ship.turrets is set, but the final cannon, fires and laser are still
// built. The root takes about 20 direct children here, out of the 64 reserved.
RipperShip addRipperShip(Scene& scene, const char* name, Vector3 position, bool withTurrets) {
    GameObject& root = scene.create(name);
    root.transform().setPosition(position);
    // Half a turn, so local +z points to world -z, down the screen, and local +x to world -x. The
    // local positions below are all to be read that way.
    root.transform().setEulerAngles({0, 180, 0});
    // Room for the hit flashes and the beams that ride on the ship.
    root.transform().reserveChildren(64);
    RipperShip ship;
    ship.root = &root;

    Hull hull;
    hullPart(root, "Hull", kRipperBossHullArt, {4.4f, 1.4f, 6.8f}, {0, 0, 0.2f}, hull);
    // The wing's box spans x 1.9 to 5.5 and the hull's ends at 2.2, so they overlap by 0.3 and
    // leave no gap at the joint. The left wing mirrors this.
    hullPart(root, "WingRight", kRipperWingRightArt, {3.6f, 1.4f, 2.6f}, {3.7f, 0, -0.6f}, hull);
    hullPart(root, "WingLeft", kRipperWingLeftArt, {3.6f, 1.4f, 2.6f}, {-3.7f, 0, -0.6f}, hull);

    auto& boss = root.addComponent<FinalBossRipperController>();
    boss.VidaRipperFase2 = 50;
    boss.especialEnemyFP = true;
    boss.danyoFisicoChoqueNave = 1;
    if (withTurrets) {
        // Life, weapon, reticle and ship.turrets are filled once per pass, so the same index means
        // the same turret in all four. Skipping one of them for a turret would shift the lists
        // against each other.
        for (size_t i = 0; i < 6; ++i) {
            const Turret& t = kTurrets[i];
            GameObject& g = root.createChild(t.name);
            g.transform().setLocalPosition(kRipperTurretSpots[i]);
            // A hit washes the turret white and it fades back; the hull beside it flushes red.
            auto& look = g.addComponent<Renderer>();
            look.art = kRipperTurretArt;
            look.material().shaderName = "EnemyBlend";
            look.material().setFloat("_Blend", 1);
            boss.arrayVidaTorretas.push_back(&turretLife(g, kTurretLife, 1000, hull));
            g.addComponent<FinalBossGiraTorretas>().turnSpeed = 5;
            boss.arrayArmasTorretas.push_back(&gun(g, "Muzzle", {0, 0, 1.2f}, *t.shot, t.fireRate, t.delay));
            boss.arrayPuntosdeMiraTorretas.push_back(&reticle(g));
            ship.turrets[i] = &g;
        }
    }

    // The final cannon rises from the middle of the hull at the phase change.
    GameObject& tf = root.createChild("TF");
    tf.transform().setLocalPosition(kRipperFinalTurretSpot);
    // Matches the Hidden state's scale, so the cannon is not seen at full size before its animator
    // first runs.
    tf.transform().setLocalScale({0, 0, 0});
    tf.addComponent<Renderer>().art = kRipperFinalTurretArt;
    // Built with 1 of life and no points, against 10 and 1000 for an ordinary turret. The figure
    // of 50 for the second phase is held by the boss controller instead.
    boss.scriptVidaFinal = &turretLife(tf, 1, 0, hull);
    auto& aim = tf.addComponent<FinalBossGiraTorretas>();
    // Slower than the 5 of the six turrets.
    aim.turnSpeed = 3;
    boss.scriptGiroTorretaFinal = &aim;
    // Two weapons on one cannon, with muzzles at the same point. Together they give 1/1.2 + 1/2.0,
    // about 1.3 shots a second, and their delays keep the first shots apart.
    boss.arrayArmasTorretaFINAL = {&gun(tf, "MuzzleAimed", {0, 0, 1.9f}, ShotTurretAimed, 1.2f, 0.3f),
                                   &gun(tf, "MuzzleComet", {0, 0, 1.9f}, ShotTurretComet, 2.0f, 1.0f)};
    auto& rise = tf.addComponent<Animator>();
    rise.controller = &finalTurretAnimation();
    boss.animadorTorretaFinal = &rise;

    boss.particulasFuegoNave1 = &fire(root, "Fire1", {-3.6f, 0.3f, -0.8f}, 0.6f, 26);
    boss.particulasFuegoNave2 = &fire(root, "Fire2", {1.4f, 0.3f, 0.6f}, 0.7f, 30);
    boss.particulasFuegoNave3 = &fire(root, "Fire3", {3.8f, 0.3f, -1.0f}, 0.7f, 30);
    boss.particulasFuegoNave4 = &fire(root, "Fire4", {-1.2f, 0.3f, -2.2f}, 0.8f, 34);
    // Over the middle of the hull, with twice the size and rate of the strongest of the other
    // four.
    boss.particulasFuegoFINAL = &fire(root, "FireFINAL", {0, 0.4f, 0}, 1.6f, 70);
    // A child of the ship, so the point is wherever the ship has moved to when the last explosion
    // is placed.
    GameObject& blast = root.createChild("ExplosionPoint");
    blast.transform().setLocalPosition({0, 0.5f, 0});
    boss.templateExplosionFINAL = &FxBossFinal;
    boss.posicionExplosionFINAL = &blast;

    auto& mover = root.addComponent<FinalBossMoverNave>();
    mover.timeMove = 0.6f;
    mover.amplitude = 2.5f;

    // The beam leaves the cannon in the nose, 3 below the hull's centre, and is drawn to z -25 at the station.
    auto& charge = root.addComponent<AudioSource>();
    charge.clip = sounds::kBeamCharge;
    auto& laser = root.addComponent<FinalBossLASERFINALController>();
    GameObject& exit = root.createChild("LaserExit");
    exit.transform().setLocalPosition({0, 0.5f, 3.0f});
    GameObject& end = root.createChild("LaserEnd");
    // The beam is 29.25 - 3.0 = 26.25 long. Because of the half turn the distance is subtracted:
    // with the ship at z 4.25, the end lies at 4.25 - 29.25 = -25.
    end.transform().setLocalPosition({0, 0.5f, 29.25f});
    laser.salidaLaserFinal = &exit;
    laser.finalLaser = &end;
    laser.templateLaserFinal = &BeamFinal;
    laser.templateLaserMAX = &BeamMAX;
    // The same two weapons the boss holds, so this must come after that list is filled; earlier,
    // the laser would get an empty one.
    laser.scriptsMaestrosArmasFinalBoss = boss.arrayArmasTorretaFINAL;
    // Only the final cannon's aim is handed over, not that of the six turrets.
    laser.giroTorretas = {&aim};
    // Both glows share the beam exit's x and z; the flare is 0.1 higher than the glow.
    laser.particulasAvisoSalidaLaserFinal = {&glow(root, "Glow1", kRipperBeamGlowArt, {0, 0.6f, 3.0f}),
                                             &glow(root, "Glow2", kRipperBeamFlareArt, {0, 0.7f, 3.0f})};
    boss.scriptLaserFinal = &laser;
    ship.boss = &boss;
    ship.laser = &laser;

    // Whoever asked for the ship has to activate the root before anything on it shows or runs.
    root.setActive(false);
    return ship;
}
