// The snake's behaviour by animation state: poison choice, glide targets, the one spit, retreat and death, the hole.
#include "game/core/PoolHelpers.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/LandscapeCollisionLimites.h"
#include "game/player/LandscapePlayerShooting.h"
#include "tests/game/bosses/SnakeFixture.h"

#include <cmath>

// Checks how the two snakes behave in given animation states, with a ship placed at a chosen spot.
// enter() puts a snake's state machine into a named state, the next frames let the controller
// react, and the tests read back Animator flags, positions and the number of live pooled shots or
// dust clouds. What a snake sees at rest feeds its later glide, so tests of the glide go through
// Descansa first. The main snake belongs to the negative z side and the second to the positive
// one, and many expected values are mirrored between them.
class SnakeControllerTest : public SnakeFixture {};

// The main snake may spit only at a ship far enough up positive z, the second only far enough down
// negative z. The case at 3.9 is on the main snake's far side but still too near, so the limit is
// not simply the sign of z.
TEST_F(SnakeControllerTest, EachSnakeChoosesPoisonOnlyForAShipOnTheFarSide) {
    struct Case {
        float shipZ;
        bool mainMay, secondMay;
    } cases[] = {{5, true, false}, {-5, false, true}, {0, false, false}, {3.9f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipZ);
        load(true, {0, 0, c.shipZ});
        int mainYes = 0, secondYes = 0;
        // Entering the rest state again on each pass makes the snake draw afresh. At 75 in 100,
        // about 45 of 60 draws say yes, so the bounds of 20 and 60 leave ample room; sixty in a
        // row has a chance of about 3 in 100 million.
        for (int i = 0; i < 60; ++i) {
            enter(main, "Descansa");
            enter(second, "Descansa");
            frame();
            mainYes += main.anim->getBool("disparaVeneno");
            secondYes += second.anim->getBool("disparaVeneno");
        }
        // 75 in 100: over 60 draws both outcomes show up.
        auto check = [](bool may, int yes) {
            if (may) {
                EXPECT_GT(yes, 20);
                EXPECT_LT(yes, 60);
            } else {
                EXPECT_EQ(yes, 0);
            }
        };
        check(c.mainMay, mainYes);
        check(c.secondMay, secondYes);
        // The rest also stores the ship's z in the snake and hands the same value to the Animator.
        EXPECT_FLOAT_EQ(main.snake->ultimaposicionRecordadaJugador.z, c.shipZ);
        EXPECT_FLOAT_EQ(main.anim->getFloat("posicionZNaveRival"), c.shipZ);
    }
}

// The main anchor aims 7.47088 below the ship's z but no higher than -4.5; the second aims as far
// above it but no lower than 4.5. For a ship at 6 the main target would be -1.47, so it is held at
// -4.5, while the second goes to 13.47.
TEST_F(SnakeControllerTest, GlidingKeepsEachAnchorOnItsOwnSide) {
    struct Case {
        float shipZ, mainTarget, secondTarget;
    } cases[] = {{6, -4.5f, 6 + 7.47088f}, {-8, -8 - 7.47088f, 4.5f}, {0, -7.47088f, 7.47088f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipZ);
        load(true, {2, 0, c.shipZ});
        // The glide heads for where the snake last saw the ship: at its rest.
        enter(main, "Descansa");
        enter(second, "Descansa");
        frame();
        // Moverse is entered again each frame so that the glide lasts the full 240 frames (4 s)
        // and has time to settle within 0.05 of its target.
        for (int i = 0; i < 240; ++i) {
            enter(main, "Moverse");
            enter(second, "Moverse");
            frame();
        }
        EXPECT_NEAR(main.snake->transform().position().z, c.mainTarget, 0.05f);
        EXPECT_NEAR(second.snake->transform().position().z, c.secondTarget, 0.05f);
        // The anchor only slides along z.
        EXPECT_FLOAT_EQ(main.snake->transform().position().x, 11.5f);
    }
}

// The controller compares a third of the length in seconds with normalised time, so the shot
// leaves at length squared over three: 1.5 * 1.5 / 3 = 0.75 s. Changing the clip's length
// therefore shifts the moment by more than its share. disparosVenenoLanzados counts the spit, and
// a rest sets it back to 0.
TEST_F(SnakeControllerTest, OneSpitFiresOnePoisonShotAtTheShipAfterAThirdOfTheState) {
    load(true, {-2, 0, 4});
    enter(main, "DisparoVeneno");
    frame();
    EXPECT_EQ(live(kPoisonShot), 0);
    // The threshold is a third of the length in seconds, 0.5 of normalised time: 0.75 s into the 1.5 s state.
    runSeconds(0.6f);
    EXPECT_EQ(live(kPoisonShot), 0);
    runSeconds(0.3f);
    ASSERT_EQ(live(kPoisonShot), 1);
    EXPECT_EQ(main.snake->disparosVenenoLanzados, 1);
    runSeconds(0.5f);
    EXPECT_EQ(live(kPoisonShot), 1) << "a second frame in the spit fires nothing more";

    GameObject* shot = firstLive(kPoisonShot);
    Vector3 from = shot->transform().position();
    EXPECT_FLOAT_EQ(from.y, 0);
    // Half a second at 10 units a second is 5 units; the tolerance of 0.25 allows for one step
    // more or less. The ship stands still, so its present position is also the one aimed at.
    runSeconds(0.5f);
    Vector3 to = shot->transform().position();
    Vector3 target = ship->transform().position();
    EXPECT_NEAR(Vector3::dot((to - from).normalized(), (target - from).normalized()), 1, 1e-3f) << "straight at the ship";
    EXPECT_NEAR((to - from).magnitude(), 5, 0.25f) << "10 units a second";

    // A new roar or rest allows the next spit, from the same pool.
    enter(main, "Descansa");
    frame();
    EXPECT_EQ(main.snake->disparosVenenoLanzados, 0);
}

TEST_F(SnakeControllerTest, AShotAimedStraightStillFlies) {
    load(true, {0, 0, 0});
    // A shot handed out right where the ship is has no direction to aim at and keeps its own.
    GameObject* shot = spawnFromPool(kPoisonShot, {0, 0, 0}, Quaternion::identity());
    ASSERT_TRUE(shot);
    runSeconds(0.5f);
    // Normalising a zero-length direction by plain division would give NaN, and one NaN in the
    // position would spoil every later move. With the identity rotation the shot flies along
    // positive z, 5 units in half a second.
    EXPECT_TRUE(std::isfinite(shot->transform().position().z));
    EXPECT_NEAR(shot->transform().position().z, 5, 0.25f);
}

// Half the length in seconds is compared with normalised time, so the action falls at length
// squared over two: 0.72 s for the 1.2 s hit and 1.62 s for the 1.8 s death. Each pair of checks
// sits just before and just after that moment. A state longer than 2 s would have to run past its
// own end to get there.
TEST_F(SnakeControllerTest, HitAndDeathActOnlyAfterHalfTheirLengthInSeconds) {
    load();
    main.anim->setBool("retiradaSerpiente", true);
    enter(main, "Hit"); // 1.2 s: half of that in normalised time is 0.6, 0.72 s in
    runSeconds(0.6f);
    EXPECT_TRUE(main.anim->getBool("retiradaSerpiente"));
    runSeconds(0.2f);
    EXPECT_FALSE(main.anim->getBool("retiradaSerpiente"));

    enter(second, "Death"); // 1.8 s: 0.9 normalised, 1.62 s in
    // The shared life and the Animator's copy are both set to 0, so the fight and the state
    // machine agree that the snake is dead.
    LandsapeGameController::vidaActualSerpiente = 0;
    second.anim->setFloat("vidaSerpiente", 0);
    runSeconds(1.5f);
    EXPECT_FALSE(second.anim->getBool("muerto"));
    runSeconds(0.2f);
    EXPECT_TRUE(second.anim->getBool("muerto"));
    // The state machine leaves Death, and stays out of it.
    runSeconds(1.0f);
    EXPECT_EQ(state(second), "Muerta");
}

TEST_F(SnakeControllerTest, TheRoarAimsTheReticleAndArmsTheShip) {
    load(true, {-6, 0, 0});
    auto& mira = main.head->createChild("Reticle").addComponent<ControlPuntoDeMira>();
    main.snake->scriptPuntoDeMira = &mira;
    auto& gun = ship->addComponent<LandscapePlayerShooting>();
    gun.fireRate = 5;
    // This frame lets the newly added components start before the weapon is switched off. The rest
    // state then has to leave both flags off, so the roar is what turns them on.
    frame();
    gun.shootingIsActive = false;
    enter(main, "Descansa");
    frame();
    EXPECT_FALSE(mira.enfocado || gun.shootingIsActive);
    enter(main, "RugidoPreAtaque");
    frame();
    EXPECT_TRUE(mira.enfocado);
    EXPECT_TRUE(gun.shootingIsActive);
}

// Moverse would normally slide the anchor, but without a ship there is nothing to head for and z
// must stay exactly where it was.
TEST_F(SnakeControllerTest, WithoutAShipTheSnakeHoldsStill) {
    load(false);
    float z = main.snake->transform().position().z;
    for (int i = 0; i < 30; ++i) {
        enter(main, "Moverse");
        frame();
    }
    EXPECT_FLOAT_EQ(main.snake->transform().position().z, z);
    // The limits are kept current even so: the anchor's edge is the screen's less half the body's width.
    EXPECT_NEAR(main.snake->limiteDer, 10.0f - main.snake->colliderPrincipal->bounds().extents.x, 1e-4f);
    EXPECT_GT(main.snake->limiteDer, 9);
    EXPECT_FLOAT_EQ(main.snake->limiteIzq, -main.snake->limiteDer);
}

// The two hole methods differ: AgujeroSueloConInstancia works in whatever state the snake is in
// and returns its dust, while AgujeroSueloNormal acts only during Aparecer and also stops the
// background.
TEST_F(SnakeControllerTest, TheHoleShakesTheCameraAndStopsTheBackgroundOnlyWhileSurfacing) {
    load();
    CameraShake* shake = Camera::main()->getComponent<CameraShake>();
    frame();

    GameObject* dust = main.snake->AgujeroSueloConInstancia(false);
    ASSERT_TRUE(dust);
    EXPECT_TRUE(shake->shake);
    EXPECT_EQ(dust->transform().parent(), &main.snake->transform());
    EXPECT_NEAR(dust->transform().position().x, main.head->transform().position().x, 1e-4f);
    EXPECT_FALSE(layers[0]->pararScroll);

    // Outside surfacing the head crossing its wall does nothing.
    int before = live(kSnakeDust);
    enter(main, "Descansa");
    frame();
    main.snake->AgujeroSueloNormal(true);
    EXPECT_EQ(live(kSnakeDust), before);
    EXPECT_FALSE(layers[0]->pararScroll);

    enter(main, "Aparecer");
    frame();
    // A stopped layer gets a target one whole unit past its present offset, here 0.25 + 1 = 1.25.
    // An offset other than 0 shows that the target is relative.
    layers[1]->offset = 0.25f;
    main.snake->AgujeroSueloNormal(true);
    EXPECT_EQ(live(kSnakeDust), before + 1);
    EXPECT_TRUE(layers[0]->pararScroll && layers[1]->pararScroll);
    EXPECT_FLOAT_EQ(layers[1]->OffsetObjetivo, 1.25f);
    EXPECT_FALSE(shake->shake);
    EXPECT_FLOAT_EQ(shake->timeOfShake, 1.5f);

    // The stop lasts until activaParallax is called, which lets both layers scroll again.
    main.snake->activaParallax();
    EXPECT_FALSE(layers[0]->pararScroll || layers[1]->pararScroll);
}

// The handlers are called directly, so only the wall's tag and the head decide the outcome. Both
// snakes are surfacing, which rules out the state as the reason the wrong wall raises no dust.
TEST_F(SnakeControllerTest, EachHeadBreaksOnlyThroughItsOwnWall) {
    load();
    auto wall = [](Scene& s, const char* tag, float z) -> Collider& {
        GameObject& w = s.create(tag);
        w.tag = tag;
        w.transform().setPosition({0, 0, z});
        auto& box = w.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {40, 2, 1};
        return box;
    };
    Scene& s = *SceneManager::activeScene();
    Collider& low = wall(s, "LimiteInfAsteroide", -6);
    Collider& high = wall(s, "LimiteSupAsteroide", 6);
    frame();
    enter(main, "Aparecer");
    enter(second, "Aparecer");
    frame();
    auto* mainHead = main.head->getComponent<SpaceSnakeHeadCollisionController>();
    auto* secondHead = second.head->getComponent<SpaceSnakeHeadCollisionController>();
    int before = live(kSnakeDust);
    mainHead->onTriggerEnter(high);
    secondHead->onTriggerEnter(low);
    EXPECT_EQ(live(kSnakeDust), before);
    mainHead->onTriggerEnter(low);
    secondHead->onTriggerEnter(high);
    EXPECT_EQ(live(kSnakeDust), before + 2);
}

// Here the physics delivers the contact: the walls are real triggers and the forced appearance
// carries the head through one of them.
TEST_F(SnakeControllerTest, SurfacingThroughItsWallRaisesDustAndStopsTheBackground) {
    load(true, {-6, 0, 0});
    for (auto [tag, z] : {std::pair{"LimiteInfAsteroide", -5.6f}, std::pair{"LimiteSupAsteroide", 5.6f}}) {
        GameObject& w = SceneManager::activeScene()->create(tag);
        w.tag = tag;
        w.transform().setPosition({0, 0, z});
        auto& box = w.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {40, 2, 1};
        w.addComponent<LandscapeCollisionLimites>();
    }
    frames(2);
    EXPECT_EQ(live(kSnakeDust), 0);
    main.snake->forzarAparicionSerpiente();
    runSeconds(0.8f); // the head crosses its wall about a third of the way up
    EXPECT_EQ(state(main), "Aparecer");
    EXPECT_EQ(live(kSnakeDust), 1);
    EXPECT_TRUE(layers[0]->pararScroll);
    // The head stays above the wall through the rest of the move: no second hole.
    runSeconds(3);
    EXPECT_EQ(live(kSnakeDust), 0) << "the dust has settled";
}

// Each forced move needs one frame before the state machine shows it. The retreat also has to
// clear apareceSerpiente, or the request to surface would still be standing.
TEST_F(SnakeControllerTest, ForcedMovesDriveTheStateMachine) {
    load();
    frame();
    main.snake->forzarAparicionSerpiente();
    frame();
    EXPECT_EQ(state(main), "Aparecer");
    main.snake->forzarRetiradaSerpiente();
    frame();
    EXPECT_EQ(state(main), "Desaparece");
    EXPECT_FALSE(main.anim->getBool("apareceSerpiente"));
}

// Segment 0 is nearest the head and the distance grows strictly with the index. puntoBase is local
// to the snake, so it is turned into world space before distances are compared. Each segment must
// also lie closer to the hole than the head does.
TEST_F(SnakeControllerTest, TheBodyFollowsTheHeadFromTheHole) {
    load();
    enter(main, "Moverse");
    frame();
    auto* arc = main.snake->getComponent<SnakeBodyArc>();
    Vector3 base = main.snake->transform().transformPoint(arc->puntoBase);
    Vector3 head = main.head->transform().position();
    float prev = 0;
    for (size_t i = 0; i < arc->segmentos.size(); ++i) {
        Vector3 p = arc->segmentos[i]->transform().position();
        float fromHead = (p - head).magnitude();
        SCOPED_TRACE(i);
        EXPECT_GT(fromHead, prev) << "segments run from the head back to the hole";
        EXPECT_LT((p - base).magnitude(), (head - base).magnitude());
        prev = fromHead;
    }
}

// Missing parts are logged by object name and the call returns without acting. The spit is still
// counted although no shot can leave, so a snake with no exit point does not try again on each
// frame of the same spit.
TEST_F(SnakeControllerTest, ASnakeWithoutItsPartsIsReportedAndDoesNothing) {
    loadScene([](Scene& s) {
        addLandscapeCamera(s);
        s.create("Ship").tag = "Player";
        GameObject& g = s.create("BareSnake");
        g.addComponent<FinalBossSnakeController>();
        g.addComponent<FinalBossSnakeLifeController>();
    });
    frames(3);
    auto* snake = Runtime::get().find("BareSnake")->getComponent<FinalBossSnakeController>();
    EXPECT_TRUE(Log::contains("BareSnake: the snake's Animator is not set"));
    EXPECT_EQ(snake->AgujeroSueloConInstancia(false), nullptr);
    EXPECT_TRUE(Log::contains("BareSnake: posicionAgujeroSuelo is not set"));
    snake->DisparoVenenoSerpiente();
    EXPECT_EQ(snake->disparosVenenoLanzados, 1);
    EXPECT_TRUE(Log::contains("BareSnake: posicionSalidaDisparoVeneno is not set"));
    snake->forzarAparicionSerpiente();
    snake->AgujeroSueloNormal(true); // no state machine: never surfacing
    // Its life still takes hits, with no state machine to shield it.
    LandsapeGameController::vidaActualSerpiente = 10;
    snake->getComponent<FinalBossSnakeLifeController>()->GetDamage(2);
    EXPECT_FLOAT_EQ(LandsapeGameController::vidaActualSerpiente, 8);
}
