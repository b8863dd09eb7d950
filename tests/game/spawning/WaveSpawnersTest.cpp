// Wave spawners: rhythm on game time, start and cancel, death stop, placement rules and counts.
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/support/Allocations.h"

#include "game/core/GameController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/spawning/LandscapeArrayInstantiator.h"
#include "game/spawning/LandscapeINFINITEArrayInstantiator.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/spawning/PortraitArrayInstantiator.h"
#include "game/spawning/PortraitINFINITEArrayInstantiator.h"
#include "game/spawning/PortraitTIMEArrayInstantiator.h"

namespace {
// None of these templates has a part that moves it, so a placed object stays at its entry point
// and can be checked there seconds later.
const Template gruntT{"WaveGrunt", [](GameObject& r) {
                          r.tag = "EnemyShip";
                          r.addComponent<FPPoolID>();
                          r.addComponent<EnemyLifeController>().originalEnemyHealth = 1;
                      }};
const Template ripperT{"WaveRipperPass", [](GameObject& r) {
                           r.tag = "EnemyRipperFlyBy";
                           r.addComponent<FPPoolID>();
                       }};
// The quarter turn gives the placement test a rotation to recognise; with none it could not tell a
// kept rotation from a reset one.
const Template separatorT{"WaveSeparator", [](GameObject& r) {
                              r.tag = "EnemySeparator";
                              r.transform().setLocalEulerAngles({0, 90, 0});
                              r.addComponent<FPPoolID>();
                          }};
const Template bigRockT{"WaveBIGAsteroid", [](GameObject& r) {
                            r.tag = "EnemyAsteroid";
                            r.addComponent<FPPoolID>();
                        }};
} // namespace

class WaveSpawnersTest : public EnemyFixture {
protected:
    // Callers set any remaining fields before the next frame(), because a wave can act on them
    // there: the landscape wave cuts its desiredCount in that frame.
    template <class T>
    T& addSpawner(Scene& s, float interval, TemplateList kinds) {
        GameObject& g = s.create("Spawner");
        auto& w = g.addComponent<T>();
        w.delayInterval = interval;
        w.availableObjects = std::move(kinds);
        return w;
    }
};

// With an interval of 0.5 the steps fall at 0.5, 1.0 and 1.5 after the start. The checks at 0.49,
// 0.51 and 1.51 therefore find 0, 1 and 3 grunts.
TEST_F(WaveSpawnersTest, TimedWaveStartsOnItsEventKeepsItsIntervalAndCancels) {
    Scene& s = stage(true);
    auto& w = addSpawner<PortraitTIMEArrayInstantiator>(s, 0.5f, {&gruntT});
    frame();
    runSeconds(2);
    EXPECT_EQ(countLive("WaveGrunt"), 0) << "nothing until the scene event starts it";
    w.SpawnRepeatingObject();
    runSeconds(0.49f);
    EXPECT_EQ(countLive("WaveGrunt"), 0) << "the first step comes after one interval";
    runSeconds(0.02f);
    EXPECT_EQ(countLive("WaveGrunt"), 1);
    runSeconds(1.0f);
    EXPECT_EQ(countLive("WaveGrunt"), 3);
    GameObject* g = firstLive("WaveGrunt");
    // Above the top edge (limiteSup 9.5), inside the side margins, at the play height, from the pool.
    Vector3 p = g->transform().position();
    EXPECT_FLOAT_EQ(p.z, 9.5f + 2);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_LE(std::fabs(p.x), 5.625f - 0.75f + 1e-4f);
    // The pool id must name the template the object came from, so that it can find its way back to
    // the right pool.
    EXPECT_EQ(g->getComponent<FPPoolID>()->objetoPadre, &gruntT);

    // At normal speed 120 frames are two seconds, enough for four more grunts; with time stopped
    // there must be none. The scale is put back afterwards so that the cancel check runs on moving
    // time.
    Time::setTimeScale(0);
    frames(120);
    EXPECT_EQ(countLive("WaveGrunt"), 3);
    Time::setTimeScale(1);

    w.CancelSpawnObject();
    runSeconds(2);
    EXPECT_EQ(countLive("WaveGrunt"), 3);
}

// Three waves place grunts and the fourth places rocks, so the fourth can be followed separately
// after the death.
TEST_F(WaveSpawnersTest, DeathStopsEveryWaveButThePlainCountedOne) {
    Scene& s = stage(true);
    auto& timed = addSpawner<PortraitTIMEArrayInstantiator>(s, 0.5f, {&gruntT});
    auto& endless = addSpawner<PortraitINFINITEArrayInstantiator>(s, 0.5f, {&gruntT});
    endless.desiredCount = 1; // never advanced, so it never stops on count
    auto& landscape = addSpawner<LandscapeINFINITEArrayInstantiator>(s, 0.5f, {&gruntT});
    auto& counted = addSpawner<PortraitArrayInstantiator>(s, 0.5f, {&bigRockT});
    // Far more than it can place here, so if this wave stops it is not because it reached its
    // count.
    counted.desiredCount = 100;
    frame();
    timed.SpawnRepeatingObject();
    runSeconds(1.1f);
    // Each of the three grunt waves has taken two steps in 1.1 seconds, at 0.5 and 1.0, which
    // makes six.
    EXPECT_EQ(countLive("WaveGrunt"), 6);
    EXPECT_EQ(landscape.currentCount, 2);
    GameController::muerteJugador = true;
    // The waves need a frame to notice the flag before their timers are checked.
    frame();
    EXPECT_FALSE(timed.spawning());
    EXPECT_FALSE(endless.isInvoking("SpawnObject"));
    EXPECT_FALSE(landscape.isInvoking("SpawnObject"));
    EXPECT_TRUE(counted.isInvoking("SpawnObject"));
    int rocks = counted.currentCount;
    runSeconds(1.0f);
    EXPECT_EQ(countLive("WaveGrunt"), 6);
    // The counted wave keeps its rhythm through the death: one second at 0.5 brings two more
    // rocks.
    EXPECT_EQ(counted.currentCount, rocks + 2);
}

TEST_F(WaveSpawnersTest, PlacementRulesForTheFlyByTheSeparatorAndBigRocks) {
    Scene& s = stage(true);
    auto& w = addSpawner<PortraitTIMEArrayInstantiator>(s, 0.1f, {&ripperT, &separatorT, &bigRockT});
    frame();
    w.SpawnRepeatingObject();
    // Three seconds at 0.1 give about 30 placements shared among three kinds.
    runSeconds(3);
    w.CancelSpawnObject();
    std::vector<GameObject*> all;
    Runtime::get().liveObjects(all);
    int seen[3] = {0, 0, 0};
    for (GameObject* g : all) {
        // Objects that are switched off are not in play, so their position says nothing about the
        // placement rules.
        if (!g->activeInHierarchy()) continue;
        Vector3 p = g->transform().position();
        if (g->nameContains("WaveRipperPass")) {
            ++seen[0];
            // The z works out as 9.5 + 5.25 + 1 = 15.75; the big rock below enters at 15.5 and the
            // separator at 11.5.
            EXPECT_EQ(p, (Vector3{-0.5f, 4.5f, 9.5f + 10.5f * 0.5f + 1}));
        } else if (g->nameContains("WaveSeparator")) {
            ++seen[1];
            EXPECT_EQ(p, (Vector3{0, 5, 11.5f}));
            EXPECT_NEAR(g->transform().eulerAngles().y, 90, 1e-3f) << "keeps the template's own rotation";
        } else if (g->nameContains("WaveBIGAsteroid")) {
            ++seen[2];
            EXPECT_FLOAT_EQ(p.z, 9.5f + 6);
        }
    }
    // Makes sure each kind turned up; otherwise its position checks above would have passed
    // without running.
    for (int n : seen) EXPECT_GT(n, 0);
}

// A zero falls back to delayInterval: at 1.0 two steps fit in 2.01 seconds, while 0.25 gives
// eight. The extra hundredth lets the step due at exactly 2 seconds fall inside the run.
TEST_F(WaveSpawnersTest, OriginalDifficultyUsesItsOwnIntervalUnlessZero) {
    struct Case {
        float originalInterval;
        int expectedAfter2s;
    } cases[] = {{0.0f, 2}, {0.25f, 8}};
    QelNewGameMenuController::dificultadActual = "Original";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.originalInterval);
        Scene& s = stage(true);
        auto& w = addSpawner<PortraitTIMEArrayInstantiator>(s, 1.0f, {&gruntT});
        w.delayIntervalOriginalDif = c.originalInterval;
        frame();
        w.SpawnRepeatingObject();
        runSeconds(2.01f);
        EXPECT_EQ(countLive("WaveGrunt"), c.expectedAfter2s);
    }
}

// These waves start by themselves on entering play, with no SpawnRepeatingObject call as the timed
// ones need.
TEST_F(WaveSpawnersTest, CountedWavesStopAtTheirCountAndZeroPlacesNothing) {
    Scene& s = stage(true);
    auto& none = addSpawner<PortraitArrayInstantiator>(s, 0.2f, {&gruntT});
    none.desiredCount = 0;
    frame();
    // Just past one interval, so the first step has come due and the timer must have ended without
    // placing anything.
    runSeconds(0.25f);
    EXPECT_FALSE(none.isInvoking("SpawnObject"));
    EXPECT_EQ(countLive("WaveGrunt"), 0);

    // A fresh stage, so the three grunts counted below belong to this wave alone.
    Scene& s2 = stage(true);
    auto& three = addSpawner<PortraitArrayInstantiator>(s2, 0.2f, {&gruntT});
    three.desiredCount = 3;
    frame();
    runSeconds(2);
    EXPECT_EQ(three.currentCount, 3);
    EXPECT_EQ(countLive("WaveGrunt"), 3);
    EXPECT_FALSE(three.isInvoking("SpawnObject"));
    // The stage does have a pool, so an empty one shows that the grunts were not drawn from it.
    EXPECT_EQ(Pool::get(gruntT)->size(), 0) << "this wave always makes copies";
}

TEST_F(WaveSpawnersTest, LandscapeWaveShrinksItsCountKeepsWhatItPlacedAndCanClearIt) {
    // The cut is random, so it is tried 20 times: a count of 10 must land between 5 and 9, and the
    // list must have exactly one slot for each. Playing the wave out is slower and is done in the
    // first run only.
    for (int run = 0; run < 20; ++run) {
        Scene& s = stage(true);
        auto& w = addSpawner<LandscapeArrayInstantiator>(s, 0.1f, {&gruntT});
        w.desiredCount = 10;
        frame();
        EXPECT_GE(w.desiredCount, 5);
        EXPECT_LE(w.desiredCount, 9);
        ASSERT_EQ(w.objectsInstanciados.size(), static_cast<size_t>(w.desiredCount));
        if (run > 0) continue;
        // Ample time: at most nine steps of 0.1 are needed.
        runSeconds(2);
        EXPECT_EQ(w.currentCount, w.desiredCount);
        EXPECT_FALSE(w.isInvoking("SpawnObject"));
        for (auto& r : w.objectsInstanciados) {
            ASSERT_TRUE(r);
            // Landscape waves enter from the right, one unit outside the field at x 6.625, and at
            // height 0 where the portrait ones use 5.
            EXPECT_FLOAT_EQ(r->transform().position().y, 0);
            EXPECT_FLOAT_EQ(r->transform().position().x, 5.625f + 1);
        }
        // One already gone back and one slot forgotten: both are skipped.
        Pool::get(gruntT)->giveBack(*w.objectsInstanciados[0]);
        // Keeps its own hold on the object, so it can still be checked after the spawner's slot is
        // emptied.
        Ref<GameObject> forgotten = w.objectsInstanciados[1];
        w.objectsInstanciados[1].reset();
        int before = GameController::puntuacionJugador;
        w.DestruyeTodoLoInstanciado();
        // Of the grunts placed, one went back earlier and the clearing returns those still
        // recorded. The one left is the forgotten grunt, which the spawner can no longer reach.
        EXPECT_EQ(countLive("WaveGrunt"), 1);
        EXPECT_TRUE(forgotten->activeSelf());
        EXPECT_EQ(GameController::puntuacionJugador, before) << "no score for a cleared wave";
    }
}

// Ten steps come due in this second, yet the message must be logged once and not on each step.
TEST_F(WaveSpawnersTest, EmptyTemplateListIsReportedOnceAndPlacesNothing) {
    Scene& s = stage(true);
    auto& w = addSpawner<PortraitTIMEArrayInstantiator>(s, 0.1f, {});
    frame();
    w.SpawnRepeatingObject();
    runSeconds(1);
    EXPECT_EQ(Log::count("PortraitTIMEArrayInstantiator: availableObjects is empty; nothing to spawn"), 1u);
}

// The template still carries its FPPoolID, but the stage has no pool to serve it. Steps at 0.2 and
// 0.4 give two grunts in half a second.
TEST_F(WaveSpawnersTest, WithoutAPoolTimedWavesMakeCopies) {
    Scene& s = stage(false);
    auto& w = addSpawner<PortraitTIMEArrayInstantiator>(s, 0.2f, {&gruntT});
    frame();
    w.SpawnRepeatingObject();
    runSeconds(0.5f);
    EXPECT_EQ(countLive("WaveGrunt"), 2);
}

// A stage builds its landscape waves switched off and enables each in turn, late in play: the enabling, which
// sizes the wave's lists, finds their room made at the load.
TEST_F(WaveSpawnersTest, LandscapeWaveEnabledLateInPlayAllocatesNothing) {
    LandscapeArrayInstantiator* w = nullptr;
    stage(true, [&](Scene& s) {
        GameObject& fondo = s.create("Backdrop");
        auto& capa = fondo.addComponent<Orv_TextureOffset>();
        GameObject& g = s.create("Wave");
        w = &g.addComponent<LandscapeArrayInstantiator>();
        w->delayInterval = 0.5f;
        w->availableObjects = {&gruntT};
        w->desiredCount = 40;
        // Keeps the count at exactly 40, without the random cut, so the size of the list can be
        // checked.
        w->numeroExactoEnemigos = true;
        // The same layer is listed three times because only the length matters: the wave keeps one
        // saved speed for each entry.
        for (int i = 0; i < 3; ++i) w->scriptsFondoPantalla.push_back(&capa);
        // Switched off while the scene is still being built, so the first frame passes without the
        // wave sizing its lists and the enabling can be measured alone.
        w->setEnabled(false);
    });
    frame();
    // Only the enabling runs inside the measured call. The checks stay outside, since the test
    // library may allocate memory of its own.
    const long long allocations = allocationsDuring([&] { w->setEnabled(true); });
    EXPECT_EQ(w->objectsInstanciados.size(), 40u);
    EXPECT_EQ(w->velocidadesOriginalScroll.size(), 3u);
    EXPECT_EQ(allocations, 0);
}
