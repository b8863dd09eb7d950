// Hull parts that flash with the boss: a blended look drops "_Blend" to 0 and fades back one step per material;
// no flash once phase 1's life is spent, until phase 2.
#include "tests/game/bosses/RipperFixture.h"

class ReplicaTest : public RipperFixture {
protected:
    void SetUp() override {
        RipperFixture::SetUp();
        PlayerLifeController::invulnerableForTesting = true;
    }
};

TEST_F(ReplicaTest, ABlendedHullFadesBackAndASpentPhaseOneDoesNotFlash) {
    build({});
    boss.hullLook->materials = {Material{ripper_test::kHullColor, "HullBlend", {}, {}},
                                Material{ripper_test::kHullColor, "HullBlend", {}, {}}};
    boss.hull->onStart(); // the look changed after activation: take it again
    ASSERT_TRUE(boss.hull->hitTint.blended());
    EXPECT_FLOAT_EQ(boss.hullLook->materials[0].getFloat("_Blend"), 1);
    boss.hull->GetDamage(1);
    EXPECT_FLOAT_EQ(boss.hull->hitTint.blendValue(), 0);
    EXPECT_EQ(boss.hullLook->materials[0].color, ripper_test::kHullColor);
    frame();
    const float t = 3.0f / 60.0f;
    EXPECT_NEAR(boss.hullLook->materials[0].getFloat("_Blend"), t, 1e-5f);
    EXPECT_NEAR(boss.hullLook->materials[1].getFloat("_Blend"), t + (1 - t) * t, 1e-5f);
    EXPECT_FLOAT_EQ(boss.hull->enemyHealth, boss.ctrl->VidaRipperFase1);

    runSeconds(5);
    boss.hull->GetDamage(0);
    EXPECT_GT(boss.hull->hitTint.blendValue(), 0.9f);
    boss.ctrl->VidaRipperFase1 = 0;
    frame();
    boss.hull->GetDamage(1);
    EXPECT_GT(boss.hull->hitTint.blendValue(), 0.9f);
    boss.ctrl->FaseActualRipperFinalBoss = 2;
    boss.hull->GetDamage(1);
    EXPECT_FLOAT_EQ(boss.hull->hitTint.blendValue(), 0);
}
