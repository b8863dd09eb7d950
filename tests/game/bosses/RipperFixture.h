// A small villain's ship built in code: hull, turrets with reticles and guns, the final turret, fire effects, the
// beam's cannon and glows, a boss bar, and a player's ship to aim at; with or without a pool manager.
#pragma once

#include "engine/presentation/AnimatorBuilder.h"
#include "game/bosses/FinalBossGiraTorretas.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossLaserCollisionController.h"
#include "game/bosses/FinalBossMoverNave.h"
#include "game/bosses/FinalBossReplicaDamage.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/bosses/FinalBossSpecialShootMovement.h"
#include "game/bosses/FinalBossTurretLifeController.h"
#include "game/bosses/FinalBossWeaponController.h"
#include "game/bosses/LaserScript.h"
#include "game/bosses/RipperShipCollisionController.h"
#include "game/core/GameController.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/PlayerKnockbackCollisionController.h"
#include "game/player/PlayerShooting.h"
#include "tests/game/core/StageFixture.h"

#include <string>
#include <vector>

namespace ripper_test {
inline constexpr Color kHullColor{0.3f, 0.3f, 0.4f, 1};

// A bare effect with no look or sound of its own. It exists to be found by name while its half
// second lasts, and both lifetime fields get the same value so that neither keeps a default.
inline void effect(GameObject& r) {
    r.addComponent<FPPoolID>();
    auto& t = r.addComponent<DestroyByTime>();
    t.originalLifeTime = t.lifetime = 0.5f;
}
inline const Template kHitFx{"RipperTestHitFx", &effect};
inline const Template kTurretBoom{"RipperTestTurretBoom", &effect};
inline const Template kBossBoom{"RipperTestBossBoom", &effect};

// Both shots share this body and differ only in `power`. The trigger sphere is 0.6 across, half as
// wide as a turret's.
inline void shot(GameObject& r, float power) {
    r.tag = "EnemyShoot";
    r.addComponent<FPPoolID>();
    auto& c = r.addComponent<SphereCollider>();
    c.isTrigger = true;
    c.radius = 0.3f;
    r.addComponent<FinalBossSpecialShootMovement>();
    r.addComponent<FinalBossLaserCollisionController>().laserPower = power;
    auto& t = r.addComponent<DestroyByTime>();
    t.originalLifeTime = t.lifetime = 5;
}
inline const Template kAimedShot{"RipperTestShotAimed", [](GameObject& r) { shot(r, 1); }};
inline const Template kCometShot{"RipperTestShotCometa", [](GameObject& r) { shot(r, 1.5f); }};

// Three strands of widths 0.4, 0.8 and 1.2, a looped sound, particles under psVFX, and a collider for the push
// that rays pass through.
inline void beam(GameObject& r, float damage) {
    r.addComponent<FPPoolID>();
    auto& l = r.addComponent<LaserScript>();
    l.danyoLaser = damage;
    l.altavozLaser = &r.addComponent<AudioSource>();
    l.audioLaserLoop = "beam_loop";
    // These are the widths the strands settle at. After the first frame LaserScript holds them in
    // lrWidth and the strands themselves are at 0 until the beam is switched on. The last is the
    // widest, which sets how far to the side the beam hurts: 1.2 reaches 0.6 from the line.
    for (float w : {0.4f, 0.8f, 1.2f}) {
        auto& lr = r.createChild("Strand").addComponent<LineRenderer>();
        lr.startWidth = lr.endWidth = w;
        l.lineRenderers.push_back(&lr);
    }
    // How far a strand flares beyond its settled width before it shrinks back: the first one peaks
    // at 0.4 + 0.6 = 1.
    l.growWidth = 0.6f;
    l.growSpeed = 0.1f;
    l.shrinkSpeed = 0.1f;
    l.disableDelay = 0.5f;
    // The particle system sits on the child, not on BeamVFX, so the beam's child list gets exactly
    // one entry.
    GameObject& vfx = r.createChild("BeamVFX");
    vfx.createChild("Sparks").addComponent<ParticleSystem>();
    l.psVFX = &vfx;
    // The box sits at the cannon, where the beam's ray begins. On an ordinary layer it could be
    // the first thing the ray meets and shield the ship as a rock does.
    r.layer = Layers::IgnoreRaycast;
    r.addComponent<BoxCollider>().isTrigger = true;
}
inline const Template kBeam{"RipperTestBeam", [](GameObject& r) { beam(r, 2); }};
// Stronger by one point: a ship with 20 health is left with 17 by one hit, against 18 from kBeam.
// Its name contains kBeam's, which matters when counting by name.
inline const Template kBeamMAX{"RipperTestBeamMAX", [](GameObject& r) { beam(r, 3); }};

// The controller is a function-local static, built on the first call and kept until the program
// ends, so the pointers that animators hold to it outlast any scene. It has one state and no
// transitions: setting the parameter can be observed but moves nothing.
inline const AnimatorController& barAnimator() {
    static const AnimatorController c = AnimatorBuilder("TestBossBar").boolParam("activateBossBar").state("Idle", 1).build();
    return c;
}
inline const AnimatorController& finalTurretAnimator() {
    static const AnimatorController c = AnimatorBuilder("TestFinalTurret").boolParam("activarTorreta").state("Down", 1).build();
    return c;
}
} // namespace ripper_test

// Runs a call inside the next frame, where hits land in play and destroys wait for the frame's end.
class FrameHook : public Component {
public:
    std::function<void()> call;
    // The order is set in the constructor, so it holds from the moment the component is added to
    // its object.
    FrameHook() { setExecutionOrder(-100); }
    void onFrame() override {
        // Calling an empty std::function throws, and on most frames nothing is waiting.
        if (!call) return;
        // The call is taken out and the slot cleared before it runs, so it runs once even if it
        // throws, and it may queue another for a later frame. The explicit null is needed because
        // a moved-from std::function is not guaranteed to be empty.
        auto c = std::move(call);
        call = nullptr;
        c();
    }
};

// A test calls build() first, which fills the pointers below, and then steps frames with
// runUntil(), inFrame() or toPhase2(). The pointers own nothing: they lead into the loaded scene
// and are good only while those objects live.
class RipperFixture : public GameFixture {
protected:
    struct Options {
        bool pool = false;
        bool especial = true;
        // Counts the ordinary turrets only; the final turret is added whatever this says.
        int turrets = 6;
        float turretLife = 10;
        Vector3 at{-0.5f, 4.5f, 4.25f}; // at its station
        // When false, `bar` and `barAnim` stay null and build() leaves
        // GameController::FinalBossSlider as it was.
        bool bar = true;
        bool pooledShip = false; // the ship itself handed out from a pool, as a template
    };
    // `turrets`, `weapons` and `reticles` run in parallel: index i is the same turret in all
    // three. The final turret is in none of them and has its own fields.
    struct Parts {
        FinalBossRipperController* ctrl = nullptr;
        FinalBossMoverNave* mover = nullptr;
        FinalBossLASERFINALController* laser = nullptr;
        std::vector<FinalBossTurretLifeController*> turrets;
        std::vector<FinalBossWeaponController*> weapons;
        std::vector<ControlPuntoDeMira*> reticles;
        FinalBossTurretLifeController* finalTurret = nullptr;
        FinalBossWeaponController* finalWeapon = nullptr;
        FinalBossGiraTorretas* finalAim = nullptr;
        Animator* finalTurretAnim = nullptr;
        FinalBossReplicaDamage* hull = nullptr;
        Renderer* hullLook = nullptr;
        // Indices 0 to 3 are the ship's fires 1 to 4, and index 4 is the final one.
        GameObject* fire[5] = {};
        GameObject* glows[2] = {};
        GameObject* exit = nullptr;
        GameObject* end = nullptr;
    };

    Parts boss;
    GameObject* ship = nullptr;
    PlayerLifeController* shipLife = nullptr;
    PlayerShooting* shooting = nullptr;
    PortraitPlayerController* shipMover = nullptr;
    Slider* bar = nullptr;
    Animator* barAnim = nullptr;

    // Builds the scene, runs its first frame and hands the ship to the player at `shipAt`.
    void build(const Options& o, Vector3 shipAt = {-0.5f, 5, -5}) {
        using namespace ripper_test;
        loadScene([&](Scene& s) {
            addStageCamera(s);
            hook_ = &s.create("FrameHook").addComponent<FrameHook>();
            if (o.pool) s.create("PoolManager").addComponent<PoolManager>();
            buildShip(s);
            // The bar goes in before the ship is built, so the static slider is already set when
            // the boss's components are added.
            if (o.bar) buildBar(s);
            if (!o.pooledShip) {
                GameObject& b = s.create("Boss_Test");
                b.transform().setPosition(o.at);
                buildBoss(b, o);
            }
        });
        if (o.pooledShip) {
            // A template's builder receives only the new object, so the fixture and its options
            // reach it through `building_` and `options_`. `boss` is filled by that builder, so it
            // is ready once handOut() has built the object.
            building_ = this;
            options_ = o;
            GameObject* b = Pool::get(pooledBoss())->handOut(o.at, Quaternion::identity());
            // The id must name the same template whose pool handed the object out.
            b->getComponent<FPPoolID>()->objetoPadre = &pooledBoss();
            // Cleared at once: the template is static and outlives this fixture, so a later build
            // through it must not reach back here.
            building_ = nullptr;
        }
        // The settings below follow the first frame, so nothing the components do on that frame
        // can overwrite them. The ship ends up vulnerable, locked against movement and exactly at
        // `shipAt`.
        frame();
        shipMover->inicioDelJuego = false;
        shipMover->bloquearMovimientoJugador = true;
        shipLife->invencible = false;
        shipLife->tempInvencible = 0;
        ship->transform().setPosition(shipAt);
    }

    void buildShip(Scene& s) {
        GameObject& g = s.create("PlayerShipDOG");
        g.tag = "Player";
        auto& box = g.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {0.9f, 1.2f, 1.0f};
        shipMover = &g.addComponent<PortraitPlayerController>();
        shipLife = &g.addComponent<PlayerLifeController>();
        g.addComponent<PlayerKnockbackCollisionController>();
        shooting = &g.addComponent<PlayerShooting>();
        ship = &g;
    }

    void buildBar(Scene& s) {
        GameObject& g = s.create("BossBar");
        bar = &g.addComponent<Slider>();
        barAnim = &g.addComponent<Animator>();
        barAnim->controller = &ripper_test::barAnimator();
        // buildBoss() is given no bar, so this static is the only link the fixture makes between
        // the two.
        GameController::FinalBossSlider = bar;
    }

    // Builds ordinary and final turrets alike, returning the life controller and handing the gun
    // back through `weapon`, which must not be null. `boss.hull` must already be set, because the
    // turret takes it as the target for replicated damage.
    FinalBossTurretLifeController& addTurret(GameObject& root, const std::string& name, Vector3 local, float life,
                                             FinalBossWeaponController** weapon, const Template& shotT) {
        using namespace ripper_test;
        GameObject& t = root.createChild(name);
        t.transform().setLocalPosition(local);
        auto& c = t.addComponent<SphereCollider>();
        c.isTrigger = true;
        // Turrets stand 1.6 apart, so spheres 1.2 across leave a gap of 0.4 and a hit can be aimed
        // at just one.
        c.radius = 0.6f;
        t.createChild("Look").addComponent<Renderer>().materials = {Material{kHullColor, "Standard", {}, {}}};
        auto& l = t.addComponent<FinalBossTurretLifeController>();
        l.enemyHealth = life;
        l.puntosPorDestruir = 1000;
        l.multiplicadorAparicion = 0; // no drops: the drop bands are tested with the enemies
        l.hitEffect = &kHitFx;
        l.destructionVFX = &kTurretBoom;
        // The turret serves as its own marker here, and as its own muzzle below.
        l.positionHITDestruction = &t;
        l.arrayReplicarDanyo = {boss.hull};
        t.addComponent<FinalBossGiraTorretas>();
        auto& w = t.addComponent<FinalBossWeaponController>();
        w.shot = &shotT;
        w.shotSpawn = &t;
        w.fireRate = 2;
        w.delay = 0.5f;
        *weapon = &w;
        return l;
    }

    static const Template& pooledBoss() {
        // With `building_` null this makes an object with nothing but a pool id.
        static const Template t{"Boss_TestPooled", [](GameObject& r) {
                                    r.addComponent<FPPoolID>();
                                    if (building_) building_->buildBoss(r, building_->options_);
                                }};
        return t;
    }
    static inline RipperFixture* building_ = nullptr;
    FrameHook* hook_ = nullptr;
    Options options_;

    void buildBoss(GameObject& b, const Options& o) {
        using namespace ripper_test;
        // Starts from empty lists, as the loop below appends: a second build would otherwise leave
        // twelve turrets where there are six.
        boss = Parts{};
        auto& ctrl = b.addComponent<FinalBossRipperController>();
        ctrl.especialEnemyFP = o.especial;
        auto& mover = b.addComponent<FinalBossMoverNave>();
        mover.timeMove = 0.6f;
        mover.amplitude = 2.5f;
        auto& laser = b.addComponent<FinalBossLASERFINALController>();
        b.addComponent<AudioSource>().clip = "beam_charge";
        boss.ctrl = &ctrl;
        boss.mover = &mover;
        boss.laser = &laser;

        // The hull comes before the turrets because addTurret() reads `boss.hull`.
        GameObject& hull = b.createChild("Hull");
        hull.tag = "EnemyRipperFinalBoss";
        boss.hullLook = &hull.addComponent<Renderer>();
        boss.hullLook->materials = {Material{kHullColor, "Standard", {}, {}}};
        boss.hull = &hull.addComponent<FinalBossReplicaDamage>();
        auto& hullBox = hull.addComponent<BoxCollider>();
        hullBox.isTrigger = true;
        // Reaches 3 to each side, so the outermost of six turrets, at -4 and 4, stand clear of it.
        hullBox.size = {6, 1.2f, 2};
        hull.addComponent<RipperShipCollisionController>();

        for (int i = 0; i < o.turrets; ++i) {
            FinalBossWeaponController* w = nullptr;
            // Positions start at -4 and step by 1.6, so six turrets end at 4. Even indices fire
            // the comet and odd ones the aimed shot: T1 comet, T2 aimed, and so on.
            auto& t = addTurret(b, "T" + std::to_string(i + 1), {-4.0f + 1.6f * static_cast<float>(i), 0, -1},
                                o.turretLife, &w, i % 2 ? kAimedShot : kCometShot);
            boss.turrets.push_back(&t);
            boss.weapons.push_back(w);
            // The controller's three arrays are filled in the same order as the lists in `boss`,
            // so an index means the same turret on both sides.
            ctrl.arrayVidaTorretas.push_back(&t);
            ctrl.arrayArmasTorretas.push_back(w);
            auto& mira = t.gameObject().createChild("Reticle").addComponent<ControlPuntoDeMira>();
            boss.reticles.push_back(&mira);
            ctrl.arrayPuntosdeMiraTorretas.push_back(&mira);
        }
        FinalBossWeaponController* fw = nullptr;
        // One point of life, so the smallest whole hit breaks it. It is kept out of the turret
        // lists, and breakTurrets() therefore leaves it alone.
        boss.finalTurret = &addTurret(b, "TF", {0, 0, 0}, 1, &fw, kAimedShot);
        boss.finalWeapon = fw;
        boss.finalAim = boss.finalTurret->getComponent<FinalBossGiraTorretas>();
        boss.finalTurretAnim = &boss.finalTurret->gameObject().addComponent<Animator>();
        boss.finalTurretAnim->controller = &finalTurretAnimator();
        ctrl.scriptVidaFinal = boss.finalTurret;
        ctrl.arrayArmasTorretaFINAL = {fw};
        ctrl.scriptGiroTorretaFinal = boss.finalAim;
        ctrl.animadorTorretaFinal = boss.finalTurretAnim;

        const char* fires[] = {"Fire1", "Fire2", "Fire3", "Fire4", "FireFINAL"};
        for (int i = 0; i < 5; ++i) {
            boss.fire[i] = &b.createChild(fires[i]);
            // All fires start switched off, so a test can tell when the controller lights one.
            boss.fire[i]->setActive(false);
        }
        ctrl.particulasFuegoNave1 = boss.fire[0];
        ctrl.particulasFuegoNave2 = boss.fire[1];
        ctrl.particulasFuegoNave3 = boss.fire[2];
        ctrl.particulasFuegoNave4 = boss.fire[3];
        ctrl.particulasFuegoFINAL = boss.fire[4];
        ctrl.templateExplosionFINAL = &kBossBoom;
        ctrl.posicionExplosionFINAL = &b.createChild("ExplosionPoint");
        ctrl.scriptLaserFinal = &laser;

        // Children are authored in the ship's frame once it is turned to yaw 180: local +z is down the screen.
        boss.exit = &b.createChild("LaserExit");
        // With the ship at its station and turned, the exit lies at z 4.25 - 3 = 1.25 and the end
        // at 4.25 - 30 = -25.75.
        boss.exit->transform().setLocalPosition({0, 0, 3});
        boss.end = &b.createChild("LaserEnd");
        boss.end->transform().setLocalPosition({0, 0, 30});
        laser.salidaLaserFinal = boss.exit;
        laser.finalLaser = boss.end;
        for (int i = 0; i < 2; ++i) {
            boss.glows[i] = &b.createChild("Glow");
            laser.particulasAvisoSalidaLaserFinal.push_back(boss.glows[i]);
        }
        // The same gun and aim were given to the controller above, so both scripts act on one
        // final turret.
        laser.scriptsMaestrosArmasFinalBoss = {fw};
        laser.giroTorretas = {boss.finalAim};
        laser.templateLaserFinal = &kBeam;
        laser.templateLaserMAX = &kBeamMAX;
    }

    // Steps frames until `done` holds or `seconds` have passed; true when it held.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        // Counts 60 frames to the second and drops any fraction, so 5 seconds is 300 frames. The
        // condition is tested before each frame, so one that already holds costs none, and once
        // more after the last.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // One frame, with `call` run inside it.
    void inFrame(std::function<void()> call) {
        // The hook runs the call during frame(), before this returns, so a lambda may capture the
        // caller's locals by reference.
        hook_->call = std::move(call);
        frame();
    }
    void breakTurrets() {
        inFrame([&] {
            // Each turret still active takes exactly the health it has left, whatever earlier hits
            // did.
            for (auto* t : boss.turrets)
                if (t->gameObject().activeInHierarchy()) t->GetDamage(t->enemyHealth, true);
        });
    }
    // Through the opening and the phase change, turrets broken at once, to the first frame of phase 2.
    void toPhase2() {
        // A failed ASSERT leaves only this function, and the calling test goes on unless it checks
        // for a fatal failure itself.
        ASSERT_TRUE(runUntil([&] { return boss.ctrl->fuegoactivado; }, 5));
        breakTurrets();
        ASSERT_TRUE(runUntil([&] { return boss.ctrl->FaseActualRipperFinalBoss == 2; }, 8));
    }
    // Matches any part of a name and skips inactive objects, such as those resting in a pool.
    // "RipperTestBeam" therefore counts the MAX beam too, while "RipperTestBeamMAX" counts that
    // one alone.
    static int countLive(const std::string& name) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        int n = 0;
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->name.find(name) != std::string::npos) ++n;
        return n;
    }
};
