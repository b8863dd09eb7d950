// The hit flash: which looks flash by colour and which by their blend value, the fade back, and a look rebuilt.
#include "engine/presentation/Renderer.h"
#include "game/core/HitTint.h"
#include "tests/support/GameFixture.h"

namespace {
// Takes a two-material look into a tint, flashes it, fades it for one step and compares the
// materials with values worked out from the frame's time step. The two hull colours differ so that
// a mix-up between materials shows. The last test covers a tint whose materials have changed in
// number and one that never found a look.
constexpr Color kHull{0.2f, 0.4f, 0.6f, 1};
constexpr Color kTrim{0.9f, 0.8f, 0.1f, 1};
constexpr Color kTint{0, 0, 1, 1};
} // namespace

class HitTintTest : public GameFixture {
protected:
    // A ship whose look sits on an inactive child, as pooled copies are built.
    GameObject& ship(const char* shader) {
        GameObject* root = nullptr;
        loadScene([&](Scene& s) {
            root = &s.create("Ship");
            GameObject& mesh = root->createChild("mesh");
            look = &mesh.addComponent<Renderer>();
            look->materials = {Material{kHull, shader, {}, {}}, Material{kTrim, shader, {}, {}}};
            // With the child inactive, the look is found only if the search includes inactive
            // children.
            mesh.setActive(false);
        });
        frame(); // a frame's time step for the fade
        return *root;
    }
    // Set by ship and replaced on each call, so it refers to the look of the latest scene.
    Renderer* look = nullptr;
};

TEST_F(HitTintTest, ALookFlashesByColourOrByItsBlendValue) {
    struct Case {
        const char* shader;
        HitTint::BlendLooks blendLooks;
        // Blending needs both the blend shader and ByBlendValue; either one alone flashes by
        // colour.
        bool byBlend;
    } cases[] = {
        {"Standard", HitTint::BlendLooks::ByBlendValue, false},
        {"HullBlend", HitTint::BlendLooks::ByBlendValue, true},
        {"HullBlend", HitTint::BlendLooks::ByColour, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shader) + (c.byBlend ? " by blend" : " by colour"));
        HitTint tint;
        ASSERT_EQ(tint.take(ship(c.shader), c.blendLooks), look);
        EXPECT_EQ(tint.blended(), c.byBlend);
        // Taking a blended look sets its blend value to 1, the unflashed state; a look flashed by
        // colour keeps 0.
        EXPECT_EQ(look->materials[0].getFloat("_Blend"), c.byBlend ? 1.0f : 0.0f);

        tint.hit(kTint);
        // The share of the way back covered by one fade at speed 3. With a step of 0.02 s, t is
        // 0.06: the first blend value reaches 0.06 and the second 0.06 + 0.94 * 0.06 = 0.1164.
        const float t = 3 * Time::deltaTime();
        tint.fade(3);
        if (c.byBlend) {
            EXPECT_EQ(look->materials[0].color, kHull);
            // One step per material, each from the value the one before reached.
            EXPECT_NEAR(look->materials[0].getFloat("_Blend"), t, 1e-5f);
            EXPECT_NEAR(look->materials[1].getFloat("_Blend"), t + (1 - t) * t, 1e-5f);
        } else {
            EXPECT_TRUE(Color::approximately(look->materials[0].color, Color::lerp(kTint, kHull, t)));
            EXPECT_TRUE(Color::approximately(look->materials[1].color, Color::lerp(kTint, kTrim, t)));
            // One fade step leaves the colours partway, so restore must bring back each material's
            // own colour at once.
            tint.restore();
            EXPECT_EQ(look->materials[0].color, kHull);
            EXPECT_EQ(look->materials[1].color, kTrim);
        }
    }
}

TEST_F(HitTintTest, ALookRebuiltOrGoneIsNotTouched) {
    HitTint tint;
    tint.take(ship("Standard"), HitTint::BlendLooks::ByColour);
    ASSERT_TRUE(tint.alive());
    // A third material means the look no longer matches what was taken, so the tint counts as dead
    // and the hit leaves the hull colour alone.
    look->materials.push_back(Material{kTrim, "Standard", {}, {}});
    EXPECT_FALSE(tint.alive());
    tint.hit(kTint);
    EXPECT_EQ(look->materials[0].color, kHull);

    HitTint none;
    GameObject& bare = ship("Standard");
    Runtime::get().destroy(*look);
    // Lets the destruction take effect before the tint searches the ship.
    frame();
    EXPECT_EQ(none.take(bare, HitTint::BlendLooks::ByColour), nullptr);
    EXPECT_FALSE(none.alive());
    // With no look taken, each of these calls must simply do nothing.
    none.hit(kTint);
    none.fade(3);
    none.restore();
}
