// Lifetimes on the game clock, removal at the boundary (whole pooled ancestor) and contact hazards.
#include "tests/game/enemies/EnemyFixture.h"

#include "engine/physics/Collider.h"
#include "game/core/GameController.h"
#include "game/enemies/DestroyByBoundary.h"
#include "game/enemies/DestroyByContact.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/frontend/QelNewGameMenuController.h"

namespace {
const Template fxT{"LifeFx", [](GameObject& r) {
                       r.addComponent<FPPoolID>();
                       auto& t = r.addComponent<DestroyByTime>();
                       t.originalLifeTime = t.lifetime = 1.0f;
                   }};
// A projectile whose only collider sits on a child.
const Template shotT{"ChildColliderShot", [](GameObject& r) {
                         r.addComponent<FPPoolID>();
                         auto& box = r.createChild("Body").addComponent<SphereCollider>();
                         box.isTrigger = true;
                         box.radius = 0.2f;
                     }};
const Template ownerT{"FxOwner", [](GameObject& r) {
                          r.addComponent<FPPoolID>();
                          r.addComponent<EnemyLifeController>().originalEnemyHealth = 3;
                      }};
const Template boomT{"ContactBoom", [](GameObject&) {}};

void addBoundary(Scene& s) {
    GameObject& g = s.create("limiteEscenario");
    g.tag = "limiteEscenario";
    g.layer = Layers::IgnoreRaycast;
    auto& box = g.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {18, 15, 30};
    box.center = {0, 2.5f, 1};
    g.addComponent<DestroyByBoundary>();
}
} // namespace

class ObjectLifetimeTest : public EnemyFixture {};

TEST_F(ObjectLifetimeTest, PooledLifetimeRunsOnGameTimeAndStopsAtTimeScaleZero) {
    stage(true);
    GameObject* fx = spawnFromPoolForTest(fxT, {0, 5, 0});
    frame();
    auto* t = fx->getComponent<DestroyByTime>();
    EXPECT_NEAR(t->lifetime, 1.0f - 1.0f / 60.0f, 1e-4f);
    Time::setTimeScale(0);
    frames(120);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_NEAR(t->lifetime, 1.0f - 1.0f / 60.0f, 1e-4f);
    Time::setTimeScale(1);
    runSeconds(1.0f);
    EXPECT_FALSE(fx->activeSelf());
    // Handed out again it lives its whole time anew.
    GameObject* again = Pool::get(fxT)->handOut({0, 5, 0}, Quaternion::identity());
    EXPECT_EQ(again, fx);
    EXPECT_FLOAT_EQ(t->lifetime, 1.0f);
}

TEST_F(ObjectLifetimeTest, ZeroLifetimeGoesBackOnItsNextFrameAndAttachedEffectsFollowTheirOwner) {
    stage(true);
    GameObject* owner = spawnFromPoolForTest(ownerT, {2, 5, 2});
    GameObject* fx = Pool::get(fxT)->handOut({2, 5, 2}, Quaternion::identity(), &owner->transform());
    fx->getComponent<FPPoolID>()->objetoPadre = &fxT;
    frame();
    owner->transform().setPosition({-3, 5, 7});
    frame();
    EXPECT_EQ(fx->transform().position(), (Vector3{-3, 5, 7}));

    fx->getComponent<DestroyByTime>()->lifetime = 0;
    frame();
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(fx->transform().parent(), nullptr);
}

TEST_F(ObjectLifetimeTest, WithoutAPoolTheObjectIsDestroyedAfterItsLifetime) {
    stage(false);
    GameObject* fx = fxT.instantiate({0, 5, 0}, Quaternion::identity());
    Ref<GameObject> ref = fx;
    runSeconds(0.9f);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(fx->getComponent<DestroyByTime>()->lifetime, 1.0f) << "no frame logic without a pool";
    runSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetimeTest, LeavingTheBoundaryReturnsTheWholePooledAncestor) {
    stage(true, &addBoundary);
    GameObject* shot = spawnFromPoolForTest(shotT, {0, 5, 14});
    frames(2);
    ASSERT_TRUE(shot->activeSelf());
    shot->transform().setPosition({0, 5, 15.9f});
    frames(2);
    EXPECT_TRUE(shot->activeSelf()) << "still inside";
    shot->transform().setPosition({0, 5, 17});
    frames(2);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(Pool::get(shotT)->freeCount(), 1);

    // Handed out again elsewhere inside: no stale exit from its old place.
    GameObject* again = Pool::get(shotT)->handOut({1, 5, 0}, Quaternion::identity());
    again->getComponent<FPPoolID>()->objetoPadre = &shotT;
    frames(3);
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(ObjectLifetimeTest, LeavingTheBoundaryWithoutAPoolDestroysTheCollidersObject) {
    stage(false, &addBoundary);
    GameObject* shot = shotT.instantiate({0, 5, 0}, Quaternion::identity());
    Ref<GameObject> body = &shot->transform().child(0).gameObject();
    frames(2);
    shot->transform().setPosition({-12, 5, 0});
    frames(2);
    EXPECT_FALSE(body);
}

namespace {
const Template rockT{"ContactRock", [](GameObject& r) {
                         auto& c = r.addComponent<SphereCollider>();
                         c.isTrigger = true;
                         c.radius = 0.5f;
                         auto& d = r.addComponent<DestroyByContact>();
                         d.templateExplosionAsteroide = &boomT;
                         d.templateExplosionPlayer = &boomT;
                         d.puntosPorDestruir = 30;
                     }};
GameObject& tagged(Scene& s, const char* tag, Vector3 at) {
    GameObject& g = s.create(std::string("Other_") + tag);
    g.tag = tag;
    g.transform().setPosition(at);
    auto& c = g.addComponent<SphereCollider>();
    c.isTrigger = true;
    c.radius = 0.5f;
    return g;
}
} // namespace

TEST_F(ObjectLifetimeTest, ContactHazardTableByTag) {
    struct Case {
        const char* tag;
        bool destroysBoth;
        int points;
        bool playerDead;
    } cases[] = {{"limiteEscenario", false, 0, false},
                 {"EnemyFragment", false, 0, false},
                 {"Player", true, 0, true},
                 {"DisparoJugador", true, 60, false}};
    QelNewGameMenuController::dificultadActual = "Original";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameController::puntuacionJugador = 0;
        GameController::muerteJugador = false;
        Scene& s = stage(false);
        GameObject& other = tagged(s, c.tag, {0, 5, 0});
        Ref<GameObject> otherRef = &other;
        Ref<GameObject> rock = rockT.instantiate({0, 5, 0.3f}, Quaternion::identity());
        frames(3);
        EXPECT_EQ(!otherRef && !rock, c.destroysBoth);
        EXPECT_EQ(GameController::puntuacionJugador, c.points);
        EXPECT_EQ(GameController::muerteJugador, c.playerDead);
        EXPECT_EQ(countLive("ContactBoom"), c.destroysBoth ? (c.playerDead ? 2 : 1) : 0);
    }
}
