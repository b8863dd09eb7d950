// Recolouring a beam: every colour key takes the new hue and keeps its saturation, value, alpha and time.
#include "game/bosses/ParticleSystemController.h"

#include <gtest/gtest.h>

// Builds a gradient of three colour keys and two alpha keys, recolours it with pure red, and
// compares result and source key by key in HSV. Hue must become red's 0, while saturation, value,
// alpha and time must match the source within float tolerance.
TEST(ParticleSystemControllerTest, KeysTakeTheNewHueAndKeepEverythingElse) {
    Gradient g;
    g.colorKeys = {{Color{0.2f, 0.4f, 1.0f, 1}, 0}, {Color{0.5f, 0.5f, 0.5f, 0.3f}, 0.6f}, {Color{0, 0.5f, 0.25f, 1}, 1}};
    g.alphaKeys = {{0.8f, 0}, {0.1f, 1}};
    ParticleSystemController c;
    const Gradient r = c.ChangeGradientColor(g, Color{1, 0, 0, 1});
    ASSERT_EQ(r.colorKeys.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        float h0, s0, v0, h1, s1, v1;
        Color::toHSV(g.colorKeys[i].color, h0, s0, v0);
        Color::toHSV(r.colorKeys[i].color, h1, s1, v1);
        // The middle key is grey (0.5, 0.5, 0.5), so its saturation is 0 and it has no hue to
        // compare.
        if (s0 > 0) {
            EXPECT_NEAR(h1, 0, 1e-4f);
        }
        EXPECT_NEAR(s1, s0, 1e-4f);
        EXPECT_NEAR(v1, v0, 1e-4f);
        EXPECT_FLOAT_EQ(r.colorKeys[i].color.a, g.colorKeys[i].color.a);
        EXPECT_FLOAT_EQ(r.colorKeys[i].time, g.colorKeys[i].time);
    }
    ASSERT_EQ(r.alphaKeys.size(), 2u);
    EXPECT_FLOAT_EQ(r.alphaKeys[0].alpha, 0.8f);
    EXPECT_FLOAT_EQ(r.alphaKeys[1].alpha, 0.1f);
}
