// Hierarchy poses, own-space versus world-space rotation, look-at, world axes, random ranges.
#include "tests/support/EngineFixture.h"

namespace {
// Compares each axis by itself, so a failure names the one that is off.
void expectVec(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, ChildrenFollowParentAndReparentingKeepsTheWorldPose) {
    GameObject *parent = nullptr, *child = nullptr;
    loadScene([&](Scene& s) {
        parent = &s.create("parent");
        child = &parent->createChild("child");
    });
    parent->transform().setPosition({1, 0, 0});
    parent->transform().setEulerAngles({0, 180, 0}); // ship roots face down the screen
    child->transform().setLocalPosition({0, 0, 2});
    // The half turn maps the local (0, 0, 2) to (0, 0, -2), and the parent's position adds 1 on x.
    expectVec(child->transform().position(), {1, 0, -2});
    expectVec(child->transform().forward(), {0, 0, -1});

    // Without a parent the local pose is the world pose, so it has to be rewritten for the child
    // to stay where it is.
    child->transform().setParent(nullptr);
    expectVec(child->transform().position(), {1, 0, -2});
    // Angles are in degrees and come back through a conversion, hence the wider tolerance.
    expectVec(child->transform().eulerAngles(), {0, 180, 0}, 1e-3f);
    EXPECT_EQ(parent->transform().childCount(), 0);

    child->transform().setParent(&parent->transform());
    // Worked out from the world pose: (1, 0, -2) less the parent's (1, 0, 0) is (0, 0, -2), and
    // undoing the half turn gives (0, 0, 2).
    expectVec(child->transform().localPosition(), {0, 0, 2});
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesItsChildren) {
    GameObject *parent = nullptr, *child = nullptr;
    loadScene([&](Scene& s) {
        parent = &s.create("parent");
        child = &parent->createChild("child");
    });
    parent->setActive(false);
    // The child's own flag is left alone, which is why it comes back with its parent without being
    // switched on itself.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(TransformTest, OwnSpaceAndWorldSpaceRotation) {
    GameObject* g = nullptr;
    loadScene([&](Scene& s) { g = &s.create("g"); });
    g->transform().setEulerAngles({0, 90, 0});
    g->transform().rotate(Vector3{0, 0, 30}, Space::Self); // roll about its own forward (+x now)
    // A roll about its own forward leaves forward where it was. About world z, the same 30 degrees
    // would have lifted it off the x axis.
    expectVec(g->transform().forward(), {1, 0, 0});
    // Setting the angles afresh removes the roll before the next case.
    g->transform().setEulerAngles({0, 90, 0});
    g->transform().rotate(Vector3{0, 90, 0}, Space::World);
    // 90 + 90 degrees about y makes a half turn, so forward is now -z, and the move of 2 below
    // goes to z = -2.
    expectVec(g->transform().forward(), {0, 0, -1});
    g->transform().translate({0, 0, 2}, Space::Self);
    expectVec(g->transform().position(), {0, 0, -2});
    // The target less the position is (5, 0, 0), so it must face +x.
    g->transform().lookAt({5, 0, -2});
    expectVec(g->transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, RandomRangesKeepTheirEnds) {
    // Equal ends are no error and return that value, although the upper end is otherwise left out
    // for integers.
    EXPECT_EQ(Random::range(3, 3), 3);
    EXPECT_EQ(Random::range(0, 0), 0);
    bool sawLow = false, sawHigh = false;
    // With three possible values, 2000 draws make it practically impossible to miss an end by
    // chance.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = Random::range(2.5f, 3.5f);
        ASSERT_GE(f, 2.5f);
        // For floats the upper end may be reached, unlike for integers.
        ASSERT_LE(f, 3.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    Random::seed(7);
    float a = Random::value();
    Random::seed(7);
    // Compared exactly: the same seed must give the very same first value.
    EXPECT_EQ(a, Random::value());
}

TEST_F(TransformTest, WorldAxesLookRotationsAndBlends) {
    GameObject* g = nullptr;
    loadScene([&](Scene& s) { g = &s.create("rock"); });
    // About world x then world y: up goes to +z, then to +x. In own space the second turn would keep it on +z.
    struct Turn {
        Space space;
        Vector3 up, forward;
    } turns[] = {{Space::World, {1, 0, 0}, {0, -1, 0}}, {Space::Self, {0, 0, 1}, {1, 0, 0}}};
    for (const Turn& c : turns) {
        SCOPED_TRACE(c.space == Space::World ? "world" : "self");
        // Each turn starts from no rotation, so the second case does not build on the first.
        g->transform().setRotation(Quaternion::identity());
        g->transform().rotate(Vector3::right(), 90, c.space);
        // The first turn took up to +z and forward to -y. World y now carries up to +x; its own up
        // axis leaves up alone and swings forward to +x.
        g->transform().rotate(Vector3::up(), 90, c.space);
        expectVec(g->transform().up(), c.up);
        expectVec(g->transform().forward(), c.forward);
    }

    // A look rotation turned into angles with its yaw zeroed keeps pitch and roll.
    struct Case {
        Vector3 dir;
        // Looking down is positive, and angles run from 0 to 360, so 45 degrees up reads as 315.
        // For (3, -3, 0) the drop equals the distance along the ground, again 45.
        float pitch;
    } cases[] = {{{0, -1, 1}, 45}, {{3, -3, 0}, 45}, {{0, 1, 1}, 315}, {{0, 0, -1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y << "," << c.dir.z);
        Vector3 e = Quaternion::lookRotation(c.dir).eulerAngles();
        // Without yaw the direction falls into the plane x = 0, whichever way it faced before.
        e.y = 0;
        Vector3 f = Quaternion::euler(e) * Vector3::forward();
        EXPECT_NEAR(f.x, 0, 1e-4f);
        EXPECT_NEAR(e.x, c.pitch, 1e-3f);
        EXPECT_NEAR(e.z, 0, 1e-3f);
    }

    // Blends between rotations stay normalised and take the short way.
    Quaternion a = Quaternion::euler(0, 10, 0), b = Quaternion::euler(0, 350, 0);
    EXPECT_NEAR(Quaternion::nlerp(a, b, 0.5f).eulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(Quaternion::slerp(a, b, 0.25f).eulerAngles().y, 5, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(a, b), 20, 1e-2f);
    EXPECT_EQ(Quaternion::nlerp(a, b, 7), Quaternion::nlerp(a, b, 1)) << "factor clamped";
}
