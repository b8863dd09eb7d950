// Euler convention and read-back, interpolation and blend helpers, repeat, exact stepping and float comparison.
#include "engine/core/Math.h"

#include <limits>

#include <gtest/gtest.h>

namespace {
// The tests compare results of the maths types with values worked out by hand, through this
// per-axis tolerance wherever trigonometry rounds. Exact equality is used where the code must hit
// a value precisely, such as stepping onto a target, rounding, saturated sums and shortest
// decimals. Several tests feed a result back into the function that made it, because game code
// does the same every frame and a small error would build up.
void expectVec(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST(Euler, AxesFollowRollPitchYaw) {
    // Yaw 90 faces +x; pitch 90 looks down with screen-up along +z.
    expectVec(Quaternion::euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
    // A positive pitch turns forward, +z, down to -y, and the same turn brings up, +y, round to
    // +z.
    expectVec(Quaternion::euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});
    expectVec(Quaternion::euler(90, 0, 0) * Vector3::up(), {0, 0, 1});
    expectVec(Quaternion::euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
}

TEST(Euler, ReadBackIsCanonical) {
    // Angles read back as non-negative values, so -65 becomes 295 and -90 becomes 270. A pitch of
    // 180 is expressed through the other axes: (180, 90, 90) is the same rotation as (0, 270,
    // 270). A pitch of 270 is kept as it is.
    struct Case {
        Vector3 set, read;
    } cases[] = {
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 180, 65}, {0, 180, 65}},
        {{0, 180, -65}, {0, 180, 295}},
        {{0, -90, 0}, {0, 270, 0}},
        {{180, 90, 90}, {0, 270, 270}},
        {{270, 0, 0}, {270, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        expectVec(Quaternion::euler(c.set).eulerAngles(), c.read, 2e-3f);
    }
}

TEST(Interpolation, ClampedAndShortestWay) {
    EXPECT_FLOAT_EQ(Mathf::lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::lerp(0, 10, -1), 0);
    // From 350 to 10 the short way is +20, so halfway is 360; the result is not wrapped to 0. In
    // the other direction it is -20 from 10, which gives 0.
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(10, 350, 0.5f), 0);
    // 270 is reached as -90, the shorter turn, so even the full blend returns -90 and not 270.
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(0, 270, 1), -90);
    EXPECT_FLOAT_EQ(Mathf::repeat(-0.25f, 1), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::repeat(3.5f, 1), 0.5f);
}

TEST(Stepping, MoveTowardsLandsExactlyOnTarget) {
    Vector3 target{10.1f, 5, -3.3f};
    Vector3 p{0, 5, 0};
    int steps = 0;
    // The loop compares exactly, so it ends only if the last step lands on the target instead of
    // overshooting. The distance is about 10.63, which takes 29 steps of 0.37; the limit of 1000
    // only prevents an endless loop.
    while (!(p == target) && steps < 1000) {
        p = Vector3::moveTowards(p, target, 0.37f);
        ++steps;
    }
    EXPECT_EQ(p, target);
    EXPECT_LT(steps, 1000);
    EXPECT_EQ(Mathf::moveTowards(0.95f, 1.0f, 0.1f), 1.0f);
}

TEST(Rounding, HalvesGoToEven) {
    // A half goes to the even neighbour: 0.5 to 0 and 2.5 to 2, but 1.5 to 2.
    EXPECT_EQ(Mathf::roundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::roundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::roundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::roundToInt(-1.5f), -2);
}

TEST(Saturation, SumsStopAtTheEndsOfInt) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Plain int addition would overflow in rows such as kMax + 1, which is undefined behaviour in
    // C++. The row kMin + kMax checks that extreme inputs with a sum in range, -1, are not
    // clamped.
    struct Case {
        int a, b, sum;
    } cases[] = {{2, 3, 5}, {kMax, 1, kMax}, {kMax - 1, 5000, kMax}, {kMin, -1, kMin}, {kMin, kMax, -1},
                 {kMax, kMax, kMax}, {-5, -1, -6}, {kMin + 1, -2, kMin}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::addSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Approximately, RelativeTolerance) {
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
    // The second value is about 1e-38, so even a difference that small from zero is not treated as
    // equal.
    EXPECT_FALSE(Mathf::approximately(0.0f, 1e-30f * 1e-10f + 1e-38f));
}

TEST(Rotation, LookRotationAndSlerp) {
    Quaternion q = Quaternion::lookRotation({1, 0, 0});
    expectVec(q * Vector3::forward(), {1, 0, 0});
    // Halfway between no turn and a yaw of 90 must be a yaw of 45 with no pitch or roll mixed in.
    Quaternion half = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f);
    expectVec(half.eulerAngles(), {0, 45, 0});
}

TEST(ColorHsv, RoundTrip) {
    Color c{0.2f, 0.6f, 0.9f, 1};
    float h, s, v;
    Color::toHSV(c, h, s, v);
    Color back = Color::fromHSV(h, s, v);
    EXPECT_NEAR(back.r, c.r, 1e-4f);
    EXPECT_NEAR(back.g, c.g, 1e-4f);
    EXPECT_NEAR(back.b, c.b, 1e-4f);
}

TEST(RotationHelpers, YawAndRollWrittenAsAnglesReadBackAsWritten) {
    // Ships hold (0, yaw, roll) and rewrite it from what they read back, every frame.
    const float yaws[] = {0, 90, 180, 270, 12.5f};
    // The rolls stay inside -90 to 90, and the negative ones are expected back with 360 added: -65
    // reads as 295.
    const float rolls[] = {-89, -65, -30.25f, -1, 0, 1, 30.25f, 65, 89};
    for (float yaw : yaws)
        for (float roll : rolls) {
            SCOPED_TRACE(testing::Message() << "yaw " << yaw << " roll " << roll);
            Vector3 e = Quaternion::euler(0, yaw, roll).eulerAngles();
            EXPECT_NEAR(e.x, 0, 1e-3f);
            EXPECT_NEAR(e.y, yaw, 1e-3f);
            EXPECT_NEAR(e.z, roll < 0 ? roll + 360 : roll, 1e-3f);
            // Written back, the same angles come out again: no drift across frames.
            Vector3 again = Quaternion::euler(e).eulerAngles();
            EXPECT_NEAR(again.y, e.y, 1e-3f);
            EXPECT_NEAR(again.z, e.z, 1e-3f);
        }
}

TEST(BlendHelpers, VectorAndColourBlendsClampAndFadesEnd) {
    expectVec(Vector3::lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6}, 1e-4f);
    expectVec(Vector3::lerp({0, 0, 0}, {2, 4, 6}, -1), {0, 0, 0}, 1e-4f);
    Color c = Color::lerp(Color::red(), Color::white(), 2);
    EXPECT_EQ(c, Color::white());

    // A hit tint fading back by repeated blends ends with the tolerant equality, in a bounded time.
    Color tint = Color::red();
    int frames = 0;
    while (!Color::approximately(tint, Color::white()) && frames < 10000) {
        // Each blend closes 4/60, or one fifteenth, of the remaining gap, so the steps keep
        // shrinking. The loop therefore ends on the tolerant comparison and does not wait for
        // exact equality.
        tint = Color::lerp(tint, Color::white(), 1.0f / 60.0f * 4);
        ++frames;
    }
    EXPECT_LT(frames, 10000);
    // The tolerance must stay narrow: 0.001 away from white is still a different colour.
    EXPECT_FALSE(Color::approximately(Color{1, 0.999f, 0.999f, 1}, Color::white()));
}

TEST(BlendHelpers, RepeatStaysBelowItsLength) {
    // The input -1e-8 is the hard one: adding 1 to it rounds to exactly 1 in float, which would
    // break the rule that the result stays below the length.
    const float inputs[] = {0.0f, 1.0f, 2.0f, 0.25f, 3.75f, -0.25f, -1e-8f, -1.0f, 1e6f + 0.5f};
    for (float t : inputs) {
        float r = Mathf::repeat(t, 1.0f);
        EXPECT_GE(r, 0.0f) << t;
        EXPECT_LT(r, 1.0f) << t;
    }
    EXPECT_FLOAT_EQ(Mathf::repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::repeat(-0.25f, 1), 0.75f);
}

TEST(ShortestDecimal, FewestDigitsThatReadBackAsTheSameFloat) {
    // The expected values are doubles compared exactly. Widening 0.1f directly would give
    // 0.10000000149..., not 0.1. The rows include the smallest positive float, 1e-45, and the
    // largest, 3.4028235e38.
    struct Case {
        float v;
        double shown;
    } cases[] = {
        {0.1f, 0.1},          {1.0f / 3.0f, 0.33333334}, {16777216.0f, 16777216.0}, {-2.5f, -2.5},
        {1e-45f, 1e-45},      {3.4028235e38f, 3.4028235e38}, {0.0f, 0.0},        {123456.79f, 123456.79},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::shortestDecimal(c.v), c.shown) << c.v;
    // Every float reads back as itself, across the exponents.
    for (float v = 1e-30f; v < 1e30f; v *= 1.37f) EXPECT_EQ(static_cast<float>(Mathf::shortestDecimal(v)), v) << v;
}
