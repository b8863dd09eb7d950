// Lifetimes on the game clock: pooled copies go back, attached effects follow their owner, copies are destroyed.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyLifeController.h"

namespace {
// Checks how timed effects end. In a pooled scene the lifetime counts down each frame on game time
// and the object goes back; without a pool the object is destroyed after its time and the field
// does not change. Copies that no pool handed out are destroyed even in a pooled scene. The stage
// call picks the kind of scene, so it comes before anything is spawned.
const Template fxT{"LifeFx", [](GameObject& r) {
                       r.addComponent<FPPoolID>();
                       auto& t = r.addComponent<DestroyByTime>();
                       t.originalLifeTime = t.lifetime = 1.0f;
                   }};
const Template ownerT{"FxOwner", [](GameObject& r) {
                          r.addComponent<FPPoolID>();
                          r.addComponent<EnemyLifeController>().originalEnemyHealth = 3;
                      }};
} // namespace

class DestroyByTimeTest : public EnemyFixture {};

TEST_F(DestroyByTimeTest, PooledLifetimeRunsOnGameTimeAndStopsAtTimeScaleZero) {
    stage(true);
    GameObject* fx = spawnFromPoolForTest(fxT, {0, 5, 0});
    frame();
    auto* t = fx->getComponent<DestroyByTime>();
    EXPECT_NEAR(t->lifetime, 1.0f - 1.0f / 60.0f, 1e-4f);
    Time::setTimeScale(0);
    // Two seconds' worth of frames, twice the lifetime, yet the count must not move while game
    // time is stopped.
    frames(120);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_NEAR(t->lifetime, 1.0f - 1.0f / 60.0f, 1e-4f);
    Time::setTimeScale(1);
    runSeconds(1.0f);
    EXPECT_FALSE(fx->activeSelf());
    // Handed out again it lives its whole time anew.
    GameObject* again = Pool::get(fxT)->handOut({0, 5, 0}, Quaternion::identity());
    EXPECT_EQ(again, fx);
    // Read with no frame in between, so the hand-out itself restores the full second.
    EXPECT_FLOAT_EQ(t->lifetime, 1.0f);
}

TEST_F(DestroyByTimeTest, ZeroLifetimeGoesBackOnItsNextFrameAndAttachedEffectsFollowTheirOwner) {
    stage(true);
    GameObject* owner = spawnFromPoolForTest(ownerT, {2, 5, 2});
    // The owner's transform is passed as parent, at the same position as the effect. With no
    // offset between them, the effect must land exactly where the owner is moved.
    GameObject* fx = Pool::get(fxT)->handOut({2, 5, 2}, Quaternion::identity(), &owner->transform());
    fx->getComponent<FPPoolID>()->objetoPadre = &fxT;
    frame();
    owner->transform().setPosition({-3, 5, 7});
    frame();
    EXPECT_EQ(fx->transform().position(), (Vector3{-3, 5, 7}));

    // Zero already counts as expired, so the next frame returns it.
    fx->getComponent<DestroyByTime>()->lifetime = 0;
    frame();
    EXPECT_FALSE(fx->activeSelf());
    // It must also let go of its owner, or the free copy would still move with it.
    EXPECT_EQ(fx->transform().parent(), nullptr);
}

TEST_F(DestroyByTimeTest, WithoutAPoolTheObjectIsDestroyedAfterItsLifetime) {
    stage(false);
    GameObject* fx = fxT.instantiate({0, 5, 0}, Quaternion::identity());
    Ref<GameObject> ref = fx;
    // The two waits bracket the lifetime of 1.0: still there at 0.9 s, gone by 1.1 s.
    runSeconds(0.9f);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(fx->getComponent<DestroyByTime>()->lifetime, 1.0f) << "no frame logic without a pool";
    runSeconds(0.2f);
    EXPECT_FALSE(ref);
}

namespace {
// What the copying spawners, the simple gun and the beam make: copies that no pool handed out.
const Template copyFxT{"CopyFx", [](GameObject& r) {
                           auto& t = r.addComponent<DestroyByTime>();
                           t.originalLifeTime = t.lifetime = 0.5f;
                       }};
// Errors count too, since anything other than Info is taken as a complaint.
bool anyWarning() {
    for (const Log::Entry& e : Log::entries())
        if (e.level != Log::Level::Info) return true;
    return false;
}
} // namespace

TEST_F(DestroyByTimeTest, InAPooledSceneAnExpiredCopyIsDestroyedQuietly) {
    for (const Template* t : {&copyFxT, &fxT}) { // without a pool marker, and with one never set
        SCOPED_TRACE(t->name());
        stage(true);
        // Cleared after the scene is built, so that only messages from the copy's own life are
        // checked.
        Log::clear();
        Ref<GameObject> fx = t->instantiate({0, 5, 0}, Quaternion::identity());
        // Each wait runs 0.1 s past the template's lifetime, 1.0 for one and 0.5 for the other.
        runSeconds(t == &fxT ? 1.1f : 0.6f);
        EXPECT_FALSE(fx);
        // Further frames catch a complaint that comes only after the object is gone.
        frames(10);
        EXPECT_FALSE(anyWarning());
    }
}
