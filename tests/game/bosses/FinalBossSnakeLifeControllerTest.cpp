// The shared snake life: hits only while the snake rests, from the head, seen by both snakes, and the flash.
#include "game/core/GameController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/PlayerLaserCollisionController.h"
#include "tests/game/bosses/SnakeFixture.h"

namespace {
// The 1.5 of laserPower is what a hit takes from the shared life: a full 30 drops to 28.5.
const Template kPlayerShot{"TestSnakeShot", [](GameObject& r) {
                               r.tag = "DisparoJugador";
                               r.addComponent<FPPoolID>();
                               auto& box = r.addComponent<BoxCollider>();
                               box.isTrigger = true;
                               box.size = {0.3f, 1.4f, 0.8f};
                               r.addComponent<PlayerLaserCollisionController>().laserPower = 1.5f;
                           }};
} // namespace

class SnakeLifeTest : public SnakeFixture {
protected:
    // A player shot flies into the head the way the physics delivers it.
    void shootHead(const SnakeParts& p) {
        // The shot starts right on the head, so the two overlap without any flight and the next
        // frame can report the contact; GetDamage is not called by hand here.
        GameObject* shot = spawnFromPool(kPlayerShot, p.head->transform().position(), Quaternion::identity());
        ASSERT_TRUE(shot);
        frame();
    }
};

TEST_F(SnakeLifeTest, TheHeadIsHurtOnlyWhileTheSnakeRests) {
    struct Case {
        const char* state;
        bool hurts;
    } cases[] = {{"Aparecer", false},       {"ZonaAtaqueA", false}, {"ZonaAtaqueB", false},
                 {"DisparoVeneno", false},  {"Descansa", true},     {"RugidoPreAtaque", false},
                 {"Moverse", false},         {"Desaparece", false},  {"Hit", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A fresh load per state, since the cases after Descansa expect a full 30 again although
        // that one took 1.5.
        load(true, {-6, 0, 0});
        frame();
        enter(main, c.state);
        frame();
        shootHead(main);
        EXPECT_FLOAT_EQ(LandsapeGameController::vidaActualSerpiente, c.hurts ? 28.5f : 30.0f);
        // Flashed red, a frame's fade back at most.
        const Color skin = main.look->materials[0].color;
        // Checked both ways: a hurt head must be near pure red, and in the other states the skin
        // must not be, so a flash without damage fails too.
        EXPECT_EQ(skin.r > 0.9f && skin.g < 0.2f, c.hurts);
    }
}

TEST_F(SnakeLifeTest, BothSnakesShareOneLife) {
    load(true, {-6, 0, 0});
    frame();
    enter(main, "Descansa");
    enter(second, "Descansa");
    frame();
    // One total pays for both hits: 30 - 4 - 6 = 20. It changes at once, while each snake's own
    // enemyHealth is compared after a frame.
    main.life->GetDamage(4);
    second.life->GetDamage(6);
    EXPECT_FLOAT_EQ(LandsapeGameController::vidaActualSerpiente, 20);
    frame();
    EXPECT_FLOAT_EQ(main.life->enemyHealth, 20);
    EXPECT_FLOAT_EQ(second.life->enemyHealth, 20);
}

TEST_F(SnakeLifeTest, NothingIsTakenFromAnEndedFightOrByAHarmlessHit) {
    load();
    frame();
    enter(main, "Descansa");
    frame();
    main.life->GetDamage(0);
    // Plain subtraction of -1 would heal the snake to 31, so the life must still read 30.
    main.life->GetDamage(-1);
    EXPECT_FLOAT_EQ(LandsapeGameController::vidaActualSerpiente, 30);

    LandsapeGameController::vidaActualSerpiente = 1;
    main.life->GetDamage(1.5f);
    // The first hit takes 1 to -0.5, with no clamp at zero; a second one getting through would
    // leave -2.
    main.life->GetDamage(1.5f); // same step: the fight is already over
    EXPECT_FLOAT_EQ(LandsapeGameController::vidaActualSerpiente, -0.5f);
}

TEST_F(SnakeLifeTest, TheRedFlashFadesBack) {
    load();
    frame();
    enter(main, "Descansa");
    frame();
    main.life->GetDamage(1);
    // Read before any frame runs, so the fade has not yet moved the colour off red.
    ASSERT_TRUE(Color::approximately(main.look->materials[0].color, Color::red()));
    runSeconds(2.0f);
    EXPECT_NEAR(main.look->materials[0].color.g, kSnakeSkin.g, 0.01f);
    EXPECT_NEAR(main.look->materials[0].color.r, kSnakeSkin.r, 0.01f);
}

TEST_F(SnakeLifeTest, DestructionScoresTheSnake) {
    load();
    frame();
    GameController::puntuacionJugador = 100;
    main.life->puntosPorDestruir = 5000;
    // Taken before Destruction so the snake's root can still be asked about afterwards; an empty
    // reference means it is gone.
    Ref<GameObject> root = &main.snake->gameObject();
    main.life->Destruction();
    EXPECT_EQ(GameController::puntuacionJugador, 5100);
    EXPECT_FALSE(root);
}
