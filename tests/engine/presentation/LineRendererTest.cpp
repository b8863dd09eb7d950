// Gradients of line renderers and line points.
#include "tests/support/EngineFixture.h"

#include "engine/presentation/LineRenderer.h"

// Checks how a gradient blends its colour and alpha keys, and how a line treats a point index
// beyond its count. The gradient test needs no scene and runs without the fixture.
class LineRendererTest : public EngineFixture {};

TEST(GradientTest, EvaluatesColourAndAlphaKeysSeparately) {
    Gradient g;
    g.colorKeys = {{Color{1, 0, 0}, 0}, {Color{0, 0, 1}, 0.5f}};
    // Each key is a value and then its time. At t 0.5 the alpha is (0.5 - 0.25) / (1 - 0.25) =
    // 1/3, while the colour has already reached its last key.
    g.alphaKeys = {{0, 0.25f}, {1, 1}};
    const struct {
        float t;
        Color want;
    } cases[] = {
        {0, {1, 0, 0, 0}},          // before the first alpha key: held
        {0.25f, {0.5f, 0, 0.5f, 0}},
        {0.5f, {0, 0, 1, 1.0f / 3}},
        {1, {0, 0, 1, 1}},          // after the last colour key: held
        {2, {0, 0, 1, 1}},          // clamped
    };
    for (auto c : cases) {
        Color got = g.evaluate(c.t);
        EXPECT_NEAR(got.r, c.want.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.g, c.want.g, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.want.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.want.a, 1e-5f) << c.t;
    }
    g.colorKeys.clear();
    g.alphaKeys.clear();
    EXPECT_EQ(g.evaluate(0.5f), Color::white());
}

TEST_F(LineRendererTest, LinePointsOutOfRangeAreReportedAndIgnored) {
    LineRenderer* line = nullptr;
    loadScene([&](Scene& s) { line = &s.create("Beam").addComponent<LineRenderer>(); });
    line->setPosition(1, {0, 0, 7});
    // The line starts with two points, 0 and 1, so 2 is the first index out of range; writing
    // there must not grow it.
    line->setPosition(2, {9, 9, 9});
    EXPECT_EQ(line->getPosition(1), (Vector3{0, 0, 7}));
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(Log::contains("Line point 2 is out of range on 'Beam'"));
}
