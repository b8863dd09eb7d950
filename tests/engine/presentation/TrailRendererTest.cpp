// Trails that age, grow and clear.
#include "tests/support/EngineFixture.h"

#include "engine/presentation/TrailRenderer.h"

// Moves an object one unit a frame and checks that its trail gains a point per move, stays within
// maxPoints, ages out and clears. The stages share one trail and build on each other, so their
// order matters.
class TrailRendererTest : public EngineFixture {};

TEST_F(TrailRendererTest, TrailAddsPointsAsItMovesAgesThemOutAndClears) {
    TrailRenderer* trail = nullptr;
    GameObject* obj = nullptr;
    loadScene([&](Scene& s) {
        obj = &s.create("Shot");
        trail = &obj->addComponent<TrailRenderer>();
        trail->time = 0.25f;
        trail->maxPoints = 8;
    });
    for (int i = 0; i < 5; ++i) {
        obj->transform().setPosition({0, 0, static_cast<float>(i)});
        frame();
    }
    ASSERT_EQ(trail->points().size(), 5u);
    EXPECT_EQ(trail->points().back().position, (Vector3{0, 0, 4}));
    // Points run from oldest at the front to newest at the back.
    EXPECT_GT(trail->points().front().age, trail->points().back().age);
    frame(); // standing still adds nothing
    EXPECT_EQ(trail->points().size(), 5u);
    for (int i = 5; i < 20; ++i) {
        obj->transform().setPosition({0, 0, static_cast<float>(i)});
        frame();
    }
    EXPECT_EQ(trail->points().size(), 8u); // capped, oldest dropped
    // Twice the trail's time of 0.25 s.
    runSeconds(0.5f);
    EXPECT_LE(trail->points().size(), 1u); // aged out but for the newest spot
    obj->transform().setPosition({5, 0, 0});
    trail->clear();
    // clear also removes the newest spot, which ageing may leave behind.
    EXPECT_TRUE(trail->points().empty());
}
