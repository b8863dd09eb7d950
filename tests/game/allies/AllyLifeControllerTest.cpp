// Wingman energy: one hit per invulnerable spell, retreat at no energy, silence while invulnerable, healing,
// and the shared energy values.
#include "tests/game/allies/AllyFixture.h"

#include "game/core/GameController.h"

using namespace allytest;

// Follows one wingman's energy through hits, healing and hand-out, and its copy in
// GameController's static values. SetUp puts a CAT wingman at its corner post and keeps its life
// and gun components for the tests. Hits and healing change AllyHealth at once, while the shared
// copy and the cap at the maximum come with the next frame, so the tests call frame() before they
// read those.
class AllyLifeTest : public AllyFixture {
protected:
    GameObject* cat = nullptr;
    AllyLifeController* life = nullptr;
    AllyWeaponController* gun = nullptr;

    void SetUp() override {
        AllyFixture::SetUp();
        stage(true);
        frame();
        cat = &place(kCat, {4.125f, 5, -8});
        life = cat->getComponent<AllyLifeController>();
        gun = cat->getComponent<AllyWeaponController>();
        // A stay this long keeps the timer from sending the wingman home in the middle of a test.
        cat->getComponent<AllyMovementController>()->DuracionAliadoAyudando = 1000;
        frame();
    }
};

TEST_F(AllyLifeTest, TwoHitsWithinTheInvulnerableSpellCountOnce) {
    life->GetDamage(1);
    EXPECT_FLOAT_EQ(life->AllyHealth, 3);
    EXPECT_EQ(cat->getComponent<Renderer>()->material().color, Color::red());
    EXPECT_EQ(countLive(kHitFx.name()), 1);
    // The second hit falls inside the spell and costs nothing. After another 0.2 s the spell is
    // over and the third hit counts: 4, 3, 3, 2.
    runSeconds(0.2f);
    life->GetDamage(1);
    EXPECT_FLOAT_EQ(life->AllyHealth, 3);
    runSeconds(0.2f);
    life->GetDamage(1);
    EXPECT_FLOAT_EQ(life->AllyHealth, 2);
    frame();
    EXPECT_FLOAT_EQ(GameController::energiaActualCAT, 2);
}

TEST_F(AllyLifeTest, AHitToExactlyZeroSendsItHomeAndTheSharedEnergyReadsAQuarter) {
    // The full energy of 4 in one hit leaves exactly 0, yet the shared value reads 0.25.
    life->GetDamage(4);
    EXPECT_TRUE(cat->getComponent<AllyMovementController>()->retiradaNave);
    EXPECT_TRUE(life->invencible);
    frame();
    EXPECT_FLOAT_EQ(GameController::energiaActualCAT, 0.25f);
    EXPECT_FLOAT_EQ(GameController::MAXenergiaActualCAT, 4);
}

TEST_F(AllyLifeTest, InvulnerabilitySilencesTheGunUnlessTheSpawnerSilencedItForGood) {
    struct Case {
        bool paraDeDisparar;
        bool firesAfter;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paraDeDisparar ? "silenced" : "free");
        life->paraDeDisparar = c.paraDeDisparar;
        // Only the first case needs a firing gun to begin with; for the silenced one the check
        // passes either way.
        ASSERT_TRUE(gun->disparandoLaser || !c.firesAfter);
        // Starts the invulnerable spell without costing energy, so both cases run on the same
        // wingman.
        life->GetDamage(0);
        frame();
        EXPECT_FALSE(gun->disparandoLaser) << "a hit of 0 still makes it invulnerable";
        EXPECT_EQ(countLive(kHitFx.name()), 0) << "no hit effect for 0 damage";
        runSeconds(0.35f);
        EXPECT_FALSE(life->invencible);
        EXPECT_EQ(gun->disparandoLaser, c.firesAfter);
    }
}

TEST_F(AllyLifeTest, HealingPastTheMaximumShowsForOneFrame) {
    life->AllyHealth = 3;
    life->HealthShip(2);
    // HealthShip adds without a cap, 3 + 2 = 5; the next frame brings it back to 4.
    EXPECT_FLOAT_EQ(life->AllyHealth, 5);
    EXPECT_EQ(countLive(kHealFx.name()), 1);
    frame();
    EXPECT_FLOAT_EQ(life->AllyHealth, 4);
}

TEST_F(AllyLifeTest, MixedCaseNamesAreMirroredEachFrameButNotAtSetUp) {
    // The wingman from SetUp would go on writing the same shared value, so it has to go first.
    destroy(*cat);
    frame();
    GameController::energiaActualCAT = 1.5f;
    GameObject& other = place(kCatLower, {0, 5, 0});
    frame();
    EXPECT_FLOAT_EQ(GameController::energiaActualCAT, 4) << "mirrored from the first frame";
    GameController::energiaActualCAT = 1.5f;
    // Called directly with no frame after it, so only the set-up itself could change the shared
    // 1.5.
    other.getComponent<AllyLifeController>()->onHandOut();
    EXPECT_FLOAT_EQ(GameController::energiaActualCAT, 1.5f) << "the set-up writes only upper-case names";
    other.getComponent<AllyLifeController>()->AllyHealth = 2.5f;
    frame();
    EXPECT_FLOAT_EQ(GameController::energiaActualCAT, 2.5f);
}

TEST_F(AllyLifeTest, TheSharedEnergyKeepsItsLastValueAfterThePlayerDies) {
    life->GetDamage(1);
    frame();
    GameController::muerteJugador = true;
    // Outlasts the first hit's spell, so the second hit isn't ignored on that account.
    runSeconds(0.4f);
    life->GetDamage(1);
    frame();
    EXPECT_FLOAT_EQ(GameController::energiaActualCAT, 3);
}
