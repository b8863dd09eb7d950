// The ship's own rectangle: shrunk by its collider, lowered while the Ripper is on the field, clamped when told.
#include "game/core/PSBoundariesOrthographic.h"

#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "tests/game/core/StageFixture.h"

namespace {
// Builds a boxed ship from a template, places it under the stage camera and checks the limits its
// bounds component works out and how the ship is held to them. Ships are either instantiated
// directly or handed out by a pool, because a hand-out is what makes the limits be worked out
// again. The boss and pause flags are shared statics that the tests flip between frames.
void buildBox(GameObject& root) {
    root.addComponent<FPPoolID>();
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {2.0f, 1.2f, 2.6f};
    root.addComponent<PSBoundariesOrthographic>();
}
const Template kBox{"BoundedBox", &buildBox};
} // namespace

class PSBoundariesOrthographicTest : public GameFixture {
protected:
    PSBoundariesOrthographic* bounds = nullptr;
    // The pool manager is needed only by the test that hands ships out; the others instantiate
    // directly.
    void load(bool pool) {
        loadScene([&](Scene& s) {
            addStageCamera(s);
            if (pool) s.create("Pools").addComponent<PoolManager>();
        });
    }
};

TEST_F(PSBoundariesOrthographicTest, RectangleShrinksByTheColliderAndLowersItsTopForTheBoss) {
    load(false);
    GameObject* g = kBox.instantiate({0, 5, 0}, Quaternion::identity());
    frame();
    bounds = g->getComponent<PSBoundariesOrthographic>();
    // Both sizes are halves of the box: 2.0 / 2 = 1.0 and 1.2 / 2 = 0.6. The width then comes off
    // the camera's half-width, 5.625 - 1.0 = 4.625.
    EXPECT_FLOAT_EQ(bounds->objectWidth, 1.0f);
    EXPECT_FLOAT_EQ(bounds->objectHeight, 0.6f);
    EXPECT_NEAR(bounds->limiteDer, 4.625f, 1e-4f);
    EXPECT_NEAR(bounds->limiteIzq, -4.625f, 1e-4f);
    EXPECT_NEAR(bounds->limiteSupOriginal, 8.9f, 1e-4f);
    EXPECT_NEAR(bounds->limiteInf, -8.9f, 1e-4f);
    // The lowered top is a quarter of the normal one with its sign turned: -8.9 / 4 = -2.225.
    EXPECT_NEAR(bounds->limiteSupAUX, -2.225f, 1e-4f);
    EXPECT_FLOAT_EQ(bounds->limiteSup, bounds->limiteSupOriginal);

    GameController::FinalBossDeployed = true;
    frame();
    EXPECT_FLOAT_EQ(bounds->limiteSup, bounds->limiteSupAUX);
    EXPECT_LT(bounds->limiteSup, 0.0f); // below the centre line
    // The top edge follows the flag both ways, so it must come back once the boss is gone.
    GameController::FinalBossDeployed = false;
    frame();
    EXPECT_FLOAT_EQ(bounds->limiteSup, bounds->limiteSupOriginal);
}

TEST_F(PSBoundariesOrthographicTest, HeldInsideOnlyWhileNotAllowedOutAndNotPaused) {
    load(false);
    // Starts beyond the right and bottom edges, so any clamp would show at once in x and z.
    GameObject* g = kBox.instantiate({9, 5, -20}, Quaternion::identity());
    frame();
    bounds = g->getComponent<PSBoundariesOrthographic>();
    EXPECT_TRUE(bounds->permitirFueraPantalla);
    EXPECT_FLOAT_EQ(g->transform().position().x, 9);

    bounds->permitirFueraPantalla = false;
    // The pause flag alone must hold off the clamp, since leaving the screen is no longer allowed
    // here.
    PauseMenuController::pauseMenuEnabled = true;
    frame();
    EXPECT_FLOAT_EQ(g->transform().position().x, 9);
    PauseMenuController::pauseMenuEnabled = false;
    // The clamp keeps the normal top edge even while the boss lowers the ship's own.
    GameController::FinalBossDeployed = true;
    frame();
    Vector3 p = g->transform().position();
    EXPECT_NEAR(p.x, 4.625f, 1e-4f);
    EXPECT_NEAR(p.z, -8.9f, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 5);
    // The opposite corner, with the boss still deployed: z goes from 20 to 8.9, not to the lowered
    // -2.225. Height is left alone in both corners.
    g->transform().setPosition({-9, 5, 20});
    frame();
    p = g->transform().position();
    EXPECT_NEAR(p.x, -4.625f, 1e-4f);
    EXPECT_NEAR(p.z, 8.9f, 1e-4f);
}

TEST_F(PSBoundariesOrthographicTest, RecomputedOnHandOutNotEveryFrame) {
    load(true);
    ObjectPool* pool = Pool::get(kBox);
    GameObject* g = pool->handOut({0, 5, 0}, Quaternion::identity());
    frame();
    bounds = g->getComponent<PSBoundariesOrthographic>();
    // A 1:2 screen narrows the half-width from 5.625 to 5.0, so the right limit should become 5.0
    // - 1.0 = 4.0, but not before the next hand-out.
    Screen::setSize(1080, 2160);
    frames(2);
    EXPECT_NEAR(bounds->limiteDer, 4.625f, 1e-4f); // not followed while in play
    pool->giveBack(*g);
    // The pool must return the same object, or the limits read below would belong to another ship.
    // No frame runs in between, so the hand-out itself does the recomputing.
    ASSERT_EQ(pool->handOut({0, 5, 0}, Quaternion::identity()), g);
    EXPECT_NEAR(bounds->limiteDer, 4.0f, 1e-4f);
}

namespace {
const Template kBare{"BareShip", [](GameObject& r) {
                         r.addComponent<FPPoolID>();
                         r.addComponent<PSBoundariesOrthographic>();
                     }};
} // namespace

// The first hand-out finds no camera and reports that. The collider message is looked for only
// after a camera has been added and the ship handed out again, since the limits are worked out on
// hand-out.
TEST_F(PSBoundariesOrthographicTest, AMissingColliderIsReportedAfterAMissingCamera) {
    loadScene([](Scene& s) { s.create("Pools").addComponent<PoolManager>(); });
    GameObject* g = Pool::get(kBare)->handOut({0, 5, 0}, Quaternion::identity());
    frame();
    EXPECT_TRUE(Log::contains("PSBoundariesOrthographic: no main camera; limits of '" + g->name + "' unchanged"));
    addStageCamera(*SceneManager::activeScene());
    frame();
    Pool::get(kBare)->giveBack(*g);
    Pool::get(kBare)->handOut({0, 5, 0}, Quaternion::identity());
    frame();
    EXPECT_TRUE(Log::contains("PSBoundariesOrthographic: '" + g->name + "' has no collider; its size counts as 0"));
}
