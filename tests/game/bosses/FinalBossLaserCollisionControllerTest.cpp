// Boss shots: they hurt the player's ship and burst, burst on the player's shots unless they are comets, pass
// everything else; an aimed shot flies at where the ship was when it was fired.
#include "tests/game/bosses/RipperFixture.h"

class BossShotTest : public GameFixture {
protected:
    PlayerLifeController* life = nullptr;
    GameObject* ship = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        loadScene([&](Scene& s) {
            addStageCamera(s);
            s.create("PoolManager").addComponent<PoolManager>();
            ship = &s.create("PlayerShipDOG");
            ship->tag = "Player";
            ship->transform().setPosition({3, 5, 1});
            life = &ship->addComponent<PlayerLifeController>();
        });
        frame();
        life->invencible = false;
        life->tempInvencible = 0;
    }
    GameObject* fire(const Template& t, Vector3 at) {
        GameObject* g = Pool::get(t)->handOut(at, Quaternion::identity());
        g->getComponent<FPPoolID>()->objetoPadre = &t;
        return g;
    }
};

TEST_F(BossShotTest, WhatEachShotDoesOnContact) {
    GameObject& heroShot = SceneManager::activeScene()->create("HeroShot");
    heroShot.tag = "DisparoJugador";
    GameObject& enemy = SceneManager::activeScene()->create("Enemy");
    enemy.tag = "EnemyShip";
    struct Case {
        const Template* shot;
        GameObject* other;
        float shipLoss;
        bool bursts;
    };
    for (const Case& c : {Case{&ripper_test::kAimedShot, ship, 1, true}, Case{&ripper_test::kCometShot, ship, 1.5f, true},
                          Case{&ripper_test::kAimedShot, &heroShot, 0, true},
                          Case{&ripper_test::kCometShot, &heroShot, 0, false},
                          Case{&ripper_test::kAimedShot, &enemy, 0, false}}) {
        SCOPED_TRACE(c.shot->name() + " on " + c.other->name);
        life->PlayerHealth = 5;
        life->invencible = false;
        life->tempInvencible = 0;
        GameObject* s = fire(*c.shot, {0, 5, 5});
        Collider* col = c.other->getComponent<Collider>();
        if (!col) col = &c.other->addComponent<SphereCollider>();
        s->getComponent<FinalBossLaserCollisionController>()->onTriggerEnter(*col);
        EXPECT_FLOAT_EQ(life->PlayerHealth, 5 - c.shipLoss);
        EXPECT_EQ(s->activeSelf(), !c.bursts);
        if (s->activeSelf()) Pool::get(*c.shot)->giveBack(*s);
    }
}

TEST_F(BossShotTest, AnAimedShotFliesAtTenUnitsASecondTowardWhereTheShipWas) {
    GameObject* s = fire(ripper_test::kAimedShot, {0, 5, 5});
    frame(); // a new copy's first activation aims again, at the same place
    ship->transform().setPosition({-3, 5, 5}); // the ship moves away: the shot keeps its aim
    const Vector3 p0 = s->transform().position();
    runSeconds(1);
    const Vector3 d = s->transform().position() - p0;
    // Toward (3, 5, 1) from (0, 5, 5): direction (0.6, 0, -0.8); 10 units, give or take one step's 0.2.
    EXPECT_NEAR(d.magnitude(), 10, 0.21f);
    EXPECT_NEAR(d.normalized().x, 0.6f, 1e-4f);
    EXPECT_NEAR(d.normalized().z, -0.8f, 1e-4f);
    EXPECT_NEAR(d.y, 0, 1e-4f);
}

namespace {
// The shot's mover and hit sit on a child of the pooled root that carries the lifetime.
const Template kNestedShot{"RipperTestNestedShot", [](GameObject& r) {
                               r.addComponent<FPPoolID>();
                               auto& t = r.addComponent<DestroyByTime>();
                               t.originalLifeTime = t.lifetime = 5;
                               GameObject& body = r.createChild("Body");
                               body.addComponent<FinalBossSpecialShootMovement>();
                               body.addComponent<FinalBossLaserCollisionController>().muzzleFire = &ripper_test::kHitFx;
                           }};
} // namespace

TEST_F(BossShotTest, ALifetimeOnTheRootHandsOutAShotWhosePartsSitOnAChild) {
    GameObject* s = fire(kNestedShot, {0, 5, 5});
    frame();
    Pool::get(kNestedShot)->giveBack(*s);
    const int flashes = static_cast<int>(Pool::get(ripper_test::kHitFx)->size() - Pool::get(ripper_test::kHitFx)->freeCount());
    ship->transform().setPosition({0, 5, -5});
    s = fire(kNestedShot, {2, 5, 5});
    auto* body = s->getComponentInChildren<FinalBossSpecialShootMovement>();
    EXPECT_EQ(body->UltimaPosicionEnemigo, (Vector3{0, 5, -5}));
    EXPECT_EQ(body->transform().position(), (Vector3{2, 5, 5}));
    EXPECT_EQ(Pool::get(ripper_test::kHitFx)->size() - Pool::get(ripper_test::kHitFx)->freeCount(), flashes + 1);
}
