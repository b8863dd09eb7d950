// Wingman flight: entry to the corner post, the swing, the stay timer, the exit with its farewell, removal, gifts.
#include "tests/game/allies/AllyFixture.h"

#include "game/core/GameController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"

#include <cmath>

using namespace allytest;

// Takes wingmen through their whole visit: the flight in to a corner post, the swing there, the
// stay timer or a rest that ends it, the farewell line, a gift for the player and the return to
// the pool. Each test builds a stage, runs a frame, places a wingman and sets its public fields to
// pick the path, then runs time and reads the flags and live objects. Player state reaches the
// wingman through static members, so tests that need a ship set those by hand.
class AllyMovementTest : public AllyFixture {};

TEST_F(AllyMovementTest, CatAndHawkFlyToTheirCornerPostsThenSwingTheOtherWay) {
    // Both start 2 units outside the side edge at 5.625, and the posts lie 1.5 inside it: 4.125
    // for CAT, and its mirror image for HAWK.
    struct Case {
        const Template* t;
        float startX, postX;
    } cases[] = {{&kCat, 7.625f, 5.625f - 1.5f}, {&kHawk, -7.625f, -5.625f + 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->name());
        stage(true);
        frame();
        GameObject& g = place(*c.t, {c.startX, 5, -4.75f});
        auto* mov = g.getComponent<AllyMovementController>();
        runSeconds(0.1f);
        EXPECT_FALSE(mov->finIntroEscena);
        EXPECT_NEAR(g.transform().eulerAngles().y, 180, 1e-3f);
        runSeconds(4);
        ASSERT_TRUE(mov->finIntroEscena);
        // buildWingman sets 1.2, so the sign was turned by the time the entry ended.
        EXPECT_FLOAT_EQ(mov->amplitude, -1.2f) << "the swing starts the other way";
        EXPECT_FLOAT_EQ(mov->posicionFinalX, c.postX);
        EXPECT_FLOAT_EQ(mov->posicionFinalZ, -9.5f + 1.5f);
        // The swing centres on where the last entry step started, a step short of the post.
        EXPECT_NEAR(mov->centroBalanceo().x, c.postX, 0.2f);
        EXPECT_LE(std::fabs(g.transform().position().x - c.postX), 1.2f + 1e-4f);
        EXPECT_FLOAT_EQ(g.transform().position().y, 5);
    }
}

TEST_F(AllyMovementTest, StayTimerSendsThemHomeAndStopsWhileThePlayerIsDead) {
    stage(true);
    frame();
    GameObject& g = place(kCat, {7.6f, 5, -4.75f});
    auto* mov = g.getComponent<AllyMovementController>();
    mov->DuracionAliadoAyudando = 2;
    GameController::muerteJugador = true;
    // Longer than the 2 s stay, so a timer that kept running would have sent the wingman home.
    runSeconds(3);
    EXPECT_FALSE(mov->retiradaNave);
    EXPECT_NEAR(mov->DuracionAliadoAyudando, 2, 1e-4f);
    GameController::muerteJugador = false;
    runSeconds(2.1f);
    EXPECT_TRUE(mov->retiradaNave);
    // The exit stops the gun at every step (the life restarts it each frame, so it never gets to fire).
    const int shots = countLive(kShot.name());
    runSeconds(2);
    EXPECT_EQ(countLive(kShot.name()), shots) << "no fire on the way out";
}

// The dialog starts with "hit, leaving" as its main line and "time's up" as the alternative.
// Leaving with energy left puts the alternative in the main line's place; leaving at zero energy
// keeps the main line.
TEST_F(AllyMovementTest, FarewellSpeaksTheAlternativeLineOnlyWithEnergyLeftThenTheWingmanIsRemoved) {
    struct Case {
        const char* why;
        bool hitToZero;
        const char* expected;
    } cases[] = {{"time up", false, "time's up"}, {"shot down", true, "hit, leaving"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DialogController* d = nullptr;
        // The wingman looks its dialog up by this exact object name when it is handed out, so the
        // dialog must be in the scene before place().
        stage(true, [&d](Scene& s) { d = &addCallerDialog(s, "DialogoEspecialRetiradaCAT", "hit, leaving", "time's up"); });
        frame();
        GameObject& g = place(kCat, {7.6f, 5, -4.75f});
        frame();
        auto* mov = g.getComponent<AllyMovementController>();
        EXPECT_EQ(mov->dialogoDeRetirada.get(), d) << "found by name at hand-out";
        // 10 is more than the full energy of 4, so the wingman is sent home with none left; the
        // other case lets the stay run out almost at once.
        if (c.hitToZero) g.getComponent<AllyLifeController>()->GetDamage(10);
        else mov->DuracionAliadoAyudando = 0.01f;
        runSeconds(0.2f);
        ASSERT_TRUE(mov->retiradaNave);
        EXPECT_EQ(d->dialogoDelPersonaje, c.expected);
        EXPECT_TRUE(d->dialogoActivado) << "the farewell is stepped while the wingman leaves";
        // 6.7 s after the trigger the wingman is still out; 0.5 s more passes the 7 s that
        // buildWingman puts in contadorBorrarRastro.
        runSeconds(6.5f);
        EXPECT_TRUE(g.activeSelf());
        runSeconds(0.5f);
        EXPECT_FALSE(g.activeSelf()) << "back in the pool 7 s into the exit";
    }
}

TEST_F(AllyMovementTest, RestEndsWithTheGiftThatSuitsThePlayer) {
    // Under "Original", power 2 brings the special gift, and power 1 the normal one even at 1 of 6
    // health. Under "Normal", 2.9 health, just below half of 6, brings the hurt gift, as does
    // power 3 at full health; power 2 at full health gets the normal one.
    struct Case {
        const char* difficulty;
        int weaponPower;
        float health;
        const Template* expected;
    } cases[] = {
        {"Original", 2, 6, &kGiftSpecial}, {"Original", 1, 1, &kGiftNormal}, {"Normal", 1, 2.9f, &kGiftHurt},
        {"Normal", 3, 6, &kGiftHurt},      {"Normal", 2, 6, &kGiftNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " power " + std::to_string(c.weaponPower));
        stage(true, [](Scene& s) {
            GameObject& p = s.create("Player");
            p.addComponent<PlayerLifeController>().MAXPlayerHealth = 6;
            p.addComponent<PlayerShooting>();
        });
        frame();
        GameObject* player = Runtime::get().find("Player");
        // Each case builds a new stage with a new ship, so the static pointers must be aimed at it
        // again before the wingman is placed.
        GameController::InstanciaMainPlayer = player;
        PlayerShooting::instance = player->getComponent<PlayerShooting>();
        PlayerShooting::instance->weaponPower = c.weaponPower;
        GameController::currentWeaponPower = c.weaponPower;
        player->getComponent<PlayerLifeController>()->PlayerHealth = c.health;
        QelNewGameMenuController::dificultadActual = c.difficulty;

        GameObject& g = place(kCat, {0, 5, 0});
        frame();
        auto* mov = g.getComponent<AllyMovementController>();
        // The template sets no gifts, so they are given here, before the rest that hands one out.
        mov->regaloAlJugador = &kGiftNormal;
        mov->regaloAlJugadorMUYTOCADO = &kGiftHurt;
        mov->regaloEspecial = &kGiftSpecial;
        // With the stay this long, only the end of the rest can start the retreat.
        mov->DuracionAliadoAyudando = 1000;
        mov->reposoNave = true;
        runSeconds(5);
        ASSERT_TRUE(mov->retiradaNave);
        // Exactly one gift of the expected kind and none of the other two.
        for (const Template* t : {&kGiftNormal, &kGiftHurt, &kGiftSpecial})
            EXPECT_EQ(countLive(t->name()), t == c.expected ? 1 : 0) << t->name();
        GameObject* gift = firstLive(c.expected->name());
        ASSERT_NE(gift, nullptr);
        EXPECT_FLOAT_EQ(gift->transform().position().z, mov->posicionZReposo - 1.5f);
        // The ship belongs to this case's scene, so the static pointer is cleared before the next
        // stage is built.
        GameController::InstanciaMainPlayer = nullptr;
    }
}

// Same rest as above but with no player in the scene: the wingman still leaves, and the gift it
// was given to hand out never appears.
TEST_F(AllyMovementTest, NoGiftWithoutAPortraitShip) {
    stage(true);
    frame();
    GameObject& g = place(kCat, {0, 5, 0});
    frame();
    auto* mov = g.getComponent<AllyMovementController>();
    mov->regaloAlJugador = &kGiftNormal;
    mov->DuracionAliadoAyudando = 1000;
    mov->reposoNave = true;
    runSeconds(5);
    EXPECT_TRUE(mov->retiradaNave);
    EXPECT_EQ(countLive(kGiftNormal.name()), 0);
}
