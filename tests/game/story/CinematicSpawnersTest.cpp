// The two cinematic spawners: where each name enters, the count that stops the repetition, pools (made by the
// portrait one, only found by the landscape one), and sending the ship off with its sound once.
#include "tests/game/story/CinematicFixture.h"

#include "game/story/CinematicPortraitInstantiator.h"
#include "game/story/GameOverCinematicLandstInstantiator.h"

using namespace cinetest;

namespace {
// The root sits at height 4.5 rather than 5, and the Ripper row of the entry-point table expects
// that 4.5 back as y.
void buildPlain(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.transform().setPosition({0, 4.5f, 0});
}
const Template kRipper{"T_Ripper_Cine", &buildPlain};
// Shares its build with the Ripper template, so only the name differs. It stands for a ship whose
// name has no entry point of its own.
const Template kOther{"T_Rock", &buildPlain};
} // namespace

class CinematicSpawnersTest : public CinematicFixture {
protected:
    CinematicPortraitInstantiator* sp = nullptr;
    // The scene builder captures the arguments by reference, so it has to run before this helper
    // returns. The closing frame lets the spawner start before a test calls it.
    void portrait(const Template* t, int count) {
        cineStage(false, [&](Scene& s) {
            sp = &s.create("Sp").addComponent<CinematicPortraitInstantiator>();
            sp->objetoASpawnear = t;
            sp->desiredCount = count;
            sp->delayInterval = 0.5f;
        });
        frame();
    }
};

TEST_F(CinematicSpawnersTest, PortraitEntryPointsByName) {
    portrait(&kCatP, 1);
    struct Case {
        const Template* t;
        Vector3 at;
    } cases[] = {{&kRizoP, {-8.625f, 5, -2.5f}}, {&kHawkP, {-3, 5, 13.5f}}, {&kCatP, {8.625f, 5, 2.5f}},
                 {&kRipper, {-0.5f, 4.5f, 19.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->name());
        const Vector3 p = sp->puntoDeEntrada(*c.t);
        EXPECT_FLOAT_EQ(p.x, c.at.x);
        EXPECT_FLOAT_EQ(p.y, c.at.y);
        EXPECT_FLOAT_EQ(p.z, c.at.z);
    }
    const Vector3 other = sp->puntoDeEntrada(kOther);
    EXPECT_FLOAT_EQ(other.z, 10.5f);
    // For an unlisted name x is not a fixed value, so the check is a range: at most 4.875 (5.625 -
    // 0.75) from the centre line, with 1e-4 for float rounding.
    EXPECT_LE(std::fabs(other.x), 5.625f - 0.75f + 1e-4f);
}

TEST_F(CinematicSpawnersTest, PortraitBringsInUpToTheCountThroughAPoolItMakes) {
    portrait(&kCatP, 1);
    sp->spawnEspecial();
    // The two waits straddle the 0.5 s delay: nothing at 0.45 s, a ship at 0.55 s.
    runSeconds(0.45f);
    EXPECT_FALSE(sp->objectInstanciado);
    runSeconds(0.1f);
    ASSERT_TRUE(sp->objectInstanciado);
    EXPECT_EQ(sp->objectInstanciado->getComponent<FPPoolID>()->objetoPadre, &kCatP);
    // No pool was prewarmed in this test, so finding one here shows that the spawn itself made it.
    ASSERT_NE(PoolManager::instance()->find(kCatP), nullptr);
    // Two more seconds hold four further intervals of 0.5 s. A repetition that ignored the count
    // would show up as extra ships.
    runSeconds(2);
    EXPECT_EQ(sp->currentCount, 1);
    EXPECT_EQ(countLive("T_Cine_CAT"), 1);
}

TEST_F(CinematicSpawnersTest, ACountOfZeroStopsAtTheFirstCallAndSpawnsNothing) {
    portrait(&kCatP, 0);
    sp->spawnEspecial();
    // 0.6 s lets the first delayed call at 0.5 s happen. That call must find the count of 0
    // already reached and cancel the repetition.
    runSeconds(0.6f);
    EXPECT_FALSE(sp->isInvoking("SpawnObject"));
    EXPECT_EQ(sp->currentCount, 0);
    EXPECT_EQ(countLive("T_Cine_CAT"), 0);
}

TEST_F(CinematicSpawnersTest, SendingOffPlaysTheEnginesOnceAndOnlyWithTheMatchingMovement) {
    portrait(&kCatP, 1);
    sp->activaRetiradaPortrait(); // nothing brought in yet: nothing happens
    // Calling the spawn directly skips the delay, so the ship can be used on the next line.
    sp->SpawnObject();
    GameObject& cat = *sp->objectInstanciado;
    frame();
    auto* engines = cat.getComponent<AudioSource>();
    sp->activaRetiradaLandscape(); // a portrait ship has no landscape movement
    EXPECT_FALSE(cat.getComponent<CinematicPortraitHeroesMovement>()->retiradaNave);
    sp->activaRetiradaPortrait();
    EXPECT_TRUE(cat.getComponent<CinematicPortraitHeroesMovement>()->retiradaNave);
    EXPECT_TRUE(engines->isPlaying());
    // Silencing the source makes a second start visible: if the repeated call played the clip
    // again, isPlaying would be true below.
    engines->stop();
    sp->activaRetiradaPortrait(); // already leaving: not started again
    EXPECT_FALSE(engines->isPlaying());
}

TEST_F(CinematicSpawnersTest, LandscapeDrawsFromItsListAndUsesOnlyAPoolMadeBeforehand) {
    GameOverCinematicLandstInstantiator* go = nullptr;
    cineStage(true, [&](Scene& s) {
        go = &s.create("Sp").addComponent<GameOverCinematicLandstInstantiator>();
        // Three candidates for two places, so the test cannot know which ships are drawn and
        // asserts nothing about their names.
        go->availableObjects = {&kCatGO, &kHawkGO, &kRizoGO};
        go->desiredCount = 2;
        go->delayInterval = 0.5f;
    });
    frame();
    // x +-10 on the rolled camera; top and bottom +-9.5.
    struct Case {
        const Template* t;
        // Each ship enters at x 12, which is 2 beyond the edge at 10, and the names differ in z
        // only. The y column is not compared.
        Vector3 at;
    } cases[] = {{&kRizoGO, {12, 5, -2.5f}}, {&kHawkGO, {12, 5, 0}}, {&kCatGO, {12, 5, 2.5f}}};
    for (const Case& c : cases) {
        const Vector3 p = go->puntoDeEntrada(*c.t);
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.t->name();
        EXPECT_FLOAT_EQ(p.z, c.at.z) << c.t->name();
    }

    // Any of the three may be drawn, so each needs its pool before the spawning starts.
    Pool::get(kCatGO)->prewarm(1);
    Pool::get(kHawkGO)->prewarm(1);
    Pool::get(kRizoGO)->prewarm(1);
    // The list already has one slot per desired ship before anything is spawned; the spawns fill
    // the slots.
    ASSERT_EQ(go->objectsInstanciados.size(), 2u);
    go->spawnEspecial();
    // 1.6 s holds three intervals of 0.5 s: two for the ships and a third in which the repetition
    // can find the count reached and stop.
    runSeconds(1.6f);
    EXPECT_EQ(go->currentCount, 2);
    for (const Ref<GameObject>& g : go->objectsInstanciados) {
        ASSERT_TRUE(g);
        EXPECT_NE(g->getComponent<FPPoolID>()->objetoPadre, nullptr);
    }
    EXPECT_FALSE(go->isInvoking("SpawnObject"));
}

TEST_F(CinematicSpawnersTest, LandscapeWithoutItsPoolMakesACopyAndSaysSo) {
    GameOverCinematicLandstInstantiator* go = nullptr;
    cineStage(true, [&](Scene& s) {
        go = &s.create("Sp").addComponent<GameOverCinematicLandstInstantiator>();
        go->availableObjects = {&kHawkGO};
        go->desiredCount = 1;
    });
    frame();
    // Called directly, so no delay has to be set or waited for.
    go->SpawnObject();
    ASSERT_TRUE(go->objectsInstanciados[0]);
    // The missing pool must not be created on the side: the ship exists, yet the manager still
    // knows no pool for its template.
    EXPECT_EQ(PoolManager::instance()->find(kHawkGO), nullptr);
    EXPECT_TRUE(Log::contains("GameOverCinematicLandstInstantiator: no pool made for 'T_Cine_HAWK_GO'"));
}
