// Drawn poses between physics steps and between frames: what moves in steps is drawn moving on every frame, jumps
// and fresh objects are drawn where they are, and the game's own poses never change.
#include "tests/support/EngineFixture.h"

#include "engine/core/MotionBlend.h"

#include <cmath>

namespace {
// Moves its object along x by `speed` units a second, in physics steps.
class StepMover : public Component {
public:
    float speed = 3.0f;
    float jumpAt = -1; // x past which the object wraps 10 units back
    bool putAway = false; // next step: put away and handed out again a little further on, as a pool does
    void onPhysicsStep() override {
        Transform& t = gameObject().transform();
        if (putAway) {
            putAway = false;
            gameObject().setActive(false);
            t.setLocalPosition(t.localPosition() + Vector3{1.5f, 0, 0});
            gameObject().setActive(true);
            return;
        }
        Vector3 p = t.localPosition();
        p.x += speed * Time::deltaTime();
        if (jumpAt > 0 && p.x > jumpAt) p.x -= 10;
        t.setLocalPosition(p);
        t.setLocalRotation(Quaternion::euler(0, p.x * 10.0f, 0));
    }
};
} // namespace

class MotionBlendTest : public EngineFixture {
protected:
    GameObject* mover = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        loadScene([this](Scene& s) {
            mover = &s.create("mover");
            mover->addComponent<StepMover>();
        });
    }
    float drawnX() const { return MotionBlend::drawnPosition(mover->transform()).x; }
};

// Steps of 0.02 s under frames of 1/60 s: one frame in six runs no step. Drawn, the object still moves by the same
// amount on every frame, one step behind its real pose; and its real pose is left alone.
TEST_F(MotionBlendTest, SteppedMotionMovesOnEveryFrameAtItsOwnSpeed) {
    frames(3);
    float last = drawnX();
    float lastYaw = MotionBlend::drawnRotation(mover->transform()).eulerAngles().y;
    for (int i = 0; i < 60; ++i) {
        frame();
        SCOPED_TRACE(i);
        const float x = drawnX();
        EXPECT_NEAR(x - last, 3.0f / 60.0f, 1e-4f);
        const float real = mover->transform().position().x;
        EXPECT_LE(x, real + 1e-5f);
        EXPECT_GE(x, real - 3.0f * Time::fixedDeltaTime - 1e-5f);
        const float yaw = MotionBlend::drawnRotation(mover->transform()).eulerAngles().y;
        EXPECT_NEAR(yaw - lastYaw, 10.0f * 3.0f / 60.0f, 1e-2f);
        last = x;
        lastYaw = yaw;
    }
}

TEST_F(MotionBlendTest, FrameFractionBlendsBetweenTheLastTwoFrames) {
    frames(10);
    const float at0 = drawnX();
    frame();
    const float at1 = drawnX();
    MotionBlend::setFrameFraction(0.5f);
    EXPECT_NEAR(drawnX(), at0 + 0.5f * (at1 - at0), 1e-5f);
    MotionBlend::setFrameFraction(0);
    EXPECT_NEAR(drawnX(), at0, 1e-5f);
    MotionBlend::setFrameFraction(1);
    EXPECT_NEAR(drawnX(), at1, 1e-5f);
}

// A wrap, a reactivation, a new parent or a write outside the frames: drawn at the new pose at once.
TEST_F(MotionBlendTest, JumpsAndFreshPosesAreDrawnWhereTheyAre) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> act;
    };
    const Case cases[] = {
        {"wrap in a step", [this](GameObject&) {
             mover->getComponent<StepMover>()->jumpAt = mover->transform().position().x + 0.01f;
             frame();
             mover->getComponent<StepMover>()->jumpAt = -1;
         }},
        {"reactivated", [this](GameObject& g) {
             g.setActive(false);
             frame();
             g.transform().setLocalPosition({5, 0, 0});
             g.setActive(true);
         }},
        {"handed out again in a step", [this](GameObject&) {
             mover->getComponent<StepMover>()->putAway = true;
             frames(2);
         }},
        {"new parent", [](GameObject& g) {
             GameObject& p = SceneManager::activeScene()->create("parent");
             p.transform().setPosition({1, 0, 1});
             g.transform().setParent(&p.transform(), false);
         }},
        {"placed between frames", [](GameObject& g) { g.transform().setLocalPosition({-4, 0, 2}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames(5);
        MotionBlend::setFrameFraction(0.5f);
        c.act(*mover);
        const Vector3 real = mover->transform().position();
        const Vector3 drawn = MotionBlend::drawnPosition(mover->transform());
        EXPECT_LT((drawn - real).magnitude(), 3.0f * Time::fixedDeltaTime + 1e-4f);
        MotionBlend::setFrameFraction(1);
        mover->transform().setParent(nullptr, false);
    }
}

TEST_F(MotionBlendTest, AChildIsDrawnThroughItsParentsBlend) {
    GameObject& child = SceneManager::activeScene()->create("child");
    child.transform().setParent(&mover->transform(), false);
    child.transform().setLocalPosition({0, 0, 1});
    frames(8);
    const Vector3 drawn = MotionBlend::drawnPosition(child.transform());
    const Vector3 parent = MotionBlend::drawnPosition(mover->transform());
    const Vector3 expected = MotionBlend::drawnRotation(mover->transform()) * Vector3{0, 0, 1} + parent;
    EXPECT_NEAR((drawn - expected).magnitude(), 0, 1e-5f);
    EXPECT_LT(parent.x, mover->transform().position().x); // the parent is blended, so the child follows it
}
