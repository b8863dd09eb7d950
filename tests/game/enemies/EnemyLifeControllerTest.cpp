// Enemy life: hit tint in both forms and its fade, score by difficulty, pickup drops, removal.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/PlayerShooting.h"

namespace {
// The two colours differ so that a fade which restored one material from the other's colour would
// show. Their green is above zero, which lets the tint test watch it climb back from pure red.
constexpr Color kHullA{0.2f, 0.4f, 0.6f, 1};
constexpr Color kHullB{0.9f, 0.8f, 0.1f, 1};

// Both the original and the current lifetime are set to half a second, or 30 frames at 60 per
// second. Tests that need an effect gone must run longer than that.
void pooledEffect(GameObject& root) {
    root.addComponent<FPPoolID>();
    auto& t = root.addComponent<DestroyByTime>();
    t.originalLifeTime = t.lifetime = 0.5f;
}
const Template hitFx{"TestHitFx", &pooledEffect};
const Template boomFx{"TestBoomFx", &pooledEffect};
const Template pickupT{"TestPickup", [](GameObject& r) { r.addComponent<FPPoolID>(); }};
const Template shotT{"TestEnemyShot", [](GameObject& r) { r.addComponent<FPPoolID>(); }};

// Builds an enemy that takes two points of damage and is worth 100. The shader name picks the tint
// form: the tests expect "EnemyBlend" to fade through _Blend and "Standard" through the colours.
// Hit effects are placed on the root, so they turn up among its direct children, where
// hitEffectsOn counts them.
void enemy(GameObject& root, const char* tag, const char* shader) {
    root.tag = tag;
    root.addComponent<FPPoolID>();
    // The look sits on a child: the life component takes the first renderer below it.
    auto& r = root.createChild("Look").addComponent<Renderer>();
    r.materials = {Material{kHullA, shader, {}, {}}, Material{kHullB, shader, {}, {}}};
    auto& life = root.addComponent<EnemyLifeController>();
    life.originalEnemyHealth = 2;
    life.puntosPorDestruir = 100;
    life.hitEffect = &hitFx;
    life.destructionVFX = &boomFx;
    life.hitEffectPosition = &root;
}
const Template shipT{"TestShip", [](GameObject& r) { enemy(r, "EnemyShip", "Standard"); }};
const Template blendShipT{"TestBlendShip", [](GameObject& r) { enemy(r, "EnemyShip", "EnemyBlend"); }};
const Template asteroidT{"TestAsteroid", [](GameObject& r) { enemy(r, "EnemyAsteroid", "Standard"); }};
const Template separatorT{"TestSeparator", [](GameObject& r) { enemy(r, "EnemySeparator", "Standard"); }};
} // namespace

// The tests share a pooled stage loaded in SetUp. They take an enemy from spawn, call GetDamage on
// it directly and then read the component, its materials and the static game state, so no real
// shots or contacts are involved.
class EnemyLifeTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        stage(true);
    }
    // The frame must pass before any damage, as the life and tint state are set up on first
    // activation. Tests go on using the returned reference after a kill; that works because a
    // pooled enemy is switched off, not destroyed.
    EnemyLifeController& spawn(const Template& t, Vector3 at = {1, 5, 2}) {
        GameObject* g = Pool::get(t)->handOut(at, Quaternion::identity());
        g->getComponent<FPPoolID>()->objetoPadre = &t;
        frame(); // first activation
        return *g->getComponent<EnemyLifeController>();
    }
    // Passing true also finds a renderer below an inactive object, which is needed to check the
    // colours of an enemy that has just been put away.
    static Renderer& look(EnemyLifeController& e) { return *e.gameObject().getComponentInChildren<Renderer>(true); }
    // Looks at direct children only, so an effect that has been detached from the enemy no longer
    // counts.
    static int hitEffectsOn(EnemyLifeController& e) {
        int n = 0;
        for (GameObject* c : e.transform().children()) n += c->nameContains("TestHitFx") ? 1 : 0;
        return n;
    }
    // The next drop roll, so a test can place the drop bands around it.
    static float nextRoll(uint64_t seed) {
        // The seed is set again after the draw, so the next call for a number in the same range
        // gives the value returned here. Any other draw in between would shift the sequence.
        Random::seed(seed);
        float r = Random::range(0.0f, 100.0f);
        Random::seed(seed);
        return r;
    }
};

TEST_F(EnemyLifeTest, ColourTintGoesRedThenFadesBackAndHoldsWhilePaused) {
    EnemyLifeController& e = spawn(shipT);
    ASSERT_FALSE(e.hitTint.blended());
    ASSERT_EQ(e.hitTint.originalColors().size(), 2u);
    e.GetDamage(1, true);
    EXPECT_FLOAT_EQ(e.enemyHealth, 1);
    EXPECT_EQ(look(e).materials[0].color, Color::red());
    EXPECT_EQ(look(e).materials[1].color, Color::red());
    EXPECT_EQ(hitEffectsOn(e), 1);

    // Ten paused frames must leave the red untouched; without the pause, a single frame is enough
    // to move the colour, as the step after this shows.
    PauseMenuController::pauseMenuEnabled = true;
    frames(10);
    EXPECT_EQ(look(e).materials[0].color, Color::red());
    PauseMenuController::pauseMenuEnabled = false;

    frame();
    Color c = look(e).materials[0].color;
    // After one frame the green lies strictly between red's 0 and the hull's 0.4: the fade has
    // begun but does not jump to its end.
    EXPECT_GT(c.g, 0.0f);
    EXPECT_LT(c.g, kHullA.g);
    runSeconds(8);
    EXPECT_TRUE(Color::approximately(look(e).materials[0].color, kHullA));
    EXPECT_TRUE(Color::approximately(look(e).materials[1].color, kHullB));
}

// Here 1 means untinted and 0 fully tinted. Both materials draw on one shared blend value that
// advances once per material, so within a frame the second material is a step ahead of the first.
TEST_F(EnemyLifeTest, BlendTintDropsToZeroAndEachMaterialTakesOneFadeStep) {
    EnemyLifeController& e = spawn(blendShipT);
    ASSERT_TRUE(e.hitTint.blended());
    EXPECT_FLOAT_EQ(look(e).materials[0].getFloat("_Blend"), 1);
    e.GetDamage(1, true);
    EXPECT_FLOAT_EQ(e.hitTint.blendValue(), 0);
    // Colours are left alone by the blend form.
    EXPECT_EQ(look(e).materials[0].color, kHullA);

    frame();
    // At 60 frames per second a step covers 0.05 of the remaining way to 1. The first material
    // gets 0.05, the second 0.05 + 0.95 * 0.05 = 0.0975, and the shared value stays at 0.0975.
    const float t = 3.0f / 60.0f;
    float first = t;
    float second = first + (1 - first) * t;
    EXPECT_NEAR(look(e).materials[0].getFloat("_Blend"), first, 1e-5f);
    EXPECT_NEAR(look(e).materials[1].getFloat("_Blend"), second, 1e-5f);
    EXPECT_NEAR(e.hitTint.blendValue(), second, 1e-5f);
    runSeconds(10);
    EXPECT_NEAR(look(e).materials[1].getFloat("_Blend"), 1.0f, 1e-3f);
}

TEST_F(EnemyLifeTest, KillScoresByDifficultyOnlyForShots) {
    struct Case {
        const char* difficulty;
        bool byShot;
        // "Original" doubles the 100 points to 200, an unknown difficulty name scores like
        // "Normal", and a kill by contact gives nothing even on "Original".
        int points;
    } cases[] = {{"Normal", true, 100}, {"Original", true, 200}, {"anything", true, 100}, {"Original", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + (c.byShot ? " shot" : " contact"));
        GameController::puntuacionJugador = 0;
        QelNewGameMenuController::dificultadActual = c.difficulty;
        EnemyLifeController& e = spawn(shipT, {3, 5, 4});
        GameObject& g = e.gameObject();
        e.GetDamage(2, c.byShot); // exactly 0 left destroys
        EXPECT_EQ(GameController::puntuacionJugador, c.points);
        EXPECT_FALSE(g.activeSelf()) << "back in its pool";
        GameObject* boom = firstLive("TestBoomFx");
        ASSERT_NE(boom, nullptr);
        EXPECT_EQ(boom->transform().position(), (Vector3{3, 5, 4}));
        // 40 frames are about 0.67 s, past the effect's 0.5 s. Without the wait, firstLive could
        // return the previous case's explosion, which stands at the same place and would hide a
        // missing one.
        frames(40); // the explosion expires
    }
}

// Zero damage is a real call with its own rule by tag: an asteroid flashes, a ship shows nothing,
// and neither is tinted.
TEST_F(EnemyLifeTest, ZeroDamageShowsTheHitOnlyOnAsteroidsAndSeparatorsNeverDie) {
    EnemyLifeController& rock = spawn(asteroidT);
    rock.GetDamage(0, false);
    EXPECT_EQ(hitEffectsOn(rock), 1);
    EXPECT_EQ(look(rock).materials[0].color, kHullA) << "no tint without harm";

    EnemyLifeController& ship = spawn(shipT);
    ship.GetDamage(0, true);
    EXPECT_EQ(hitEffectsOn(ship), 0);
    EXPECT_EQ(look(ship).materials[0].color, kHullA);

    EnemyLifeController& wall = spawn(separatorT);
    // The first hit already takes the separator from 2 to zero or below. The second shows that a
    // worn one still flashes, stays in play and gives no score, although both hits count as shots.
    wall.GetDamage(5, true);
    wall.GetDamage(1, true);
    EXPECT_TRUE(wall.gameObject().activeSelf());
    EXPECT_LE(wall.enemyHealth, 0);
    EXPECT_EQ(hitEffectsOn(wall), 2);
    EXPECT_EQ(GameController::puntuacionJugador, 0);
}

TEST_F(EnemyLifeTest, DropsFillTheFirstEmptySlotAndNeverWhileThePlayerIsDead) {
    // All four templates are filled, so whichever band the roll lands in has something to drop and
    // only the slots and the player's state decide the outcome.
    GameController::pickUpsDisponibles = {&pickupT, &pickupT, &pickupT, &pickupT};
    struct Case {
        const char* name;
        bool slot0Taken, slot1Taken, dead;
        int expectSlot; // -1: no drop
    } cases[] = {{"both empty", false, false, false, 0},
                 {"first taken", true, false, false, 1},
                 {"both taken", true, true, false, -1},
                 {"player dead", false, false, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& taken = SceneManager::activeScene()->create("OnScreenPickup");
        GameController::droppedPickups = {c.slot0Taken ? Ref<GameObject>(&taken) : Ref<GameObject>(),
                                          c.slot1Taken ? Ref<GameObject>(&taken) : Ref<GameObject>()};
        GameController::muerteJugador = c.dead;
        EnemyLifeController& e = spawn(shipT);
        // Bands 1 and 2 then cover the whole roll: any attempt drops.
        e.multiplicadorAparicion = 100;
        // Ten is far above the ship's health of 2, so this one call kills and triggers the drop
        // attempt.
        e.GetDamage(10, true);
        for (int i = 0; i < 2; ++i) {
            GameObject* s = GameController::droppedPickups[static_cast<size_t>(i)].get();
            if (i == c.expectSlot) {
                ASSERT_NE(s, nullptr);
                EXPECT_TRUE(s->nameContains("TestPickup"));
                EXPECT_EQ(s->transform().position().y, 5);
            } else if (!(i == 0 ? c.slot0Taken : c.slot1Taken)) {
                EXPECT_EQ(s, nullptr);
            }
        }
        EXPECT_EQ(e.pickUpDropeado, c.expectSlot >= 0);
        // Full slots or a dead player do not use up the enemy's luck: the flag is for a roll that
        // was made and lost.
        EXPECT_FALSE(e.noLuckThisTime);
    }
}

TEST_F(EnemyLifeTest, WeaponPowerUpNeedsAWeaponBelowItsTop) {
    // Only the fourth template exists, so a drop in this test can come from the weapon band alone.
    GameController::pickUpsDisponibles = {nullptr, nullptr, nullptr, &pickupT};
    GameController::droppedPickups.assign(2, Ref<GameObject>());
    const uint64_t seed = 4242;
    // With m = r / 3.125 the band runs from 0.96r to 1.04r. A roll of 50, for example, gives m =
    // 16 and a band from 48 to 52, with the roll in the middle.
    float r = nextRoll(seed);
    // Band 4 is [3m, 3.25m): centre it on the roll.
    const float m = r / 3.125f;

    EnemyLifeController& a = spawn(shipT);
    a.multiplicadorAparicion = m;
    // Seeding comes after spawn, whose frame may draw numbers of its own, and right before the
    // kill, so that the drop roll is the first draw and equals r.
    Random::seed(seed);
    a.GetDamage(10, true);
    EXPECT_FALSE(GameController::droppedPickups[0]);
    EXPECT_FALSE(a.pickUpDropeado);
    EXPECT_FALSE(a.noLuckThisTime) << "a weapon at its top sets no flag";

    GameObject& gunHolder = SceneManager::activeScene()->create("Gun");
    auto& gun = gunHolder.addComponent<PlayerShooting>();
    // The drop rule reads the weapon through this static pointer. With power 1 of 3 there is room
    // to grow, so the same roll in the same band that gave nothing before now drops.
    PlayerShooting::instance = &gun;
    gun.weaponPower = 1;
    gun.maxweaponPower = 3;
    EnemyLifeController& b = spawn(shipT);
    b.multiplicadorAparicion = m;
    Random::seed(seed);
    b.GetDamage(10, true);
    EXPECT_TRUE(GameController::droppedPickups[0]);
    EXPECT_TRUE(b.pickUpDropeado);

    // A roll outside every band, or in a band whose template is missing, is this enemy's only try.
    GameController::droppedPickups.assign(2, Ref<GameObject>());
    EnemyLifeController& c = spawn(shipT);
    // A missing template does set noLuckThisTime, unlike the refused weapon band above, which left
    // both flags clear.
    c.multiplicadorAparicion = 100; // band 2, but template 1 is missing
    c.GetDamage(10, true);
    EXPECT_FALSE(GameController::droppedPickups[0]);
    EXPECT_TRUE(c.noLuckThisTime);
}

namespace {
const Template fixedGunShipT{"TestFixedShip", [](GameObject& r) {
                                 enemy(r, "EnemyShip", "Standard");
                                 r.getComponent<EnemyLifeController>()->especialEnemyFP = true;
                                 auto& gun = r.addComponent<EnemyWeaponController>();
                                 gun.shot = &shotT;
                                 gun.shotSpawn = &r;
                                 gun.fireRate = 0.5f;
                             }};
} // namespace

// An enemy with especialEnemyFP set has to be ready for use again as it goes inactive: full
// health, hull colours, cleared drop flags and no pending shots.
TEST_F(EnemyLifeTest, FixedSceneEnemyIsResetInPlaceWithItsGunsStopped) {
    EnemyLifeController& e = spawn(fixedGunShipT);
    auto* gun = e.getComponent<EnemyWeaponController>();
    ASSERT_TRUE(gun->disparandoLaser);
    e.GetDamage(1, true);
    // The flags are raised by hand before the killing hit, so that finding them false afterwards
    // proves a reset and not just an untouched default.
    e.pickUpDropeado = true;
    e.noLuckThisTime = true;
    e.GetDamage(1, true);
    GameObject& g = e.gameObject();
    EXPECT_FALSE(g.activeSelf());
    EXPECT_FLOAT_EQ(e.enemyHealth, 2);
    EXPECT_EQ(look(e).materials[0].color, kHullA);
    EXPECT_FALSE(e.pickUpDropeado);
    EXPECT_FALSE(e.noLuckThisTime);
    EXPECT_FALSE(gun->disparandoLaser);
    EXPECT_FALSE(gun->isInvoking("Fire"));
}

TEST_F(EnemyLifeTest, AttachedHitEffectIsReleasedWhenTheEnemyGoesBack) {
    EnemyLifeController& e = spawn(shipT);
    e.GetDamage(1, true);
    ASSERT_EQ(hitEffectsOn(e), 1);
    // The newest child comes last, after "Look", so this is the effect of the first hit. The
    // pointer is taken now because the killing hit detaches the effect from the enemy.
    GameObject* fx = e.transform().children().back();
    Ref<GameObject> fxRef = fx;
    e.GetDamage(1, true);
    EXPECT_EQ(fx->transform().parent(), nullptr) << "detached, at its last place";
    EXPECT_TRUE(fx->activeSelf()) << "it does not ride into the pool with its owner";
    // A lifetime of 0 is how the release hands the effect on: its own DestroyByTime sends it back
    // to its pool on the next frame.
    EXPECT_FLOAT_EQ(fx->getComponent<DestroyByTime>()->lifetime, 0);
    frame();
    ASSERT_TRUE(fxRef);
    EXPECT_FALSE(fx->activeSelf()) << "back in its own pool on its next frame";
}

TEST_F(EnemyLifeTest, WithoutAPoolTheEnemyIsDestroyedAndEffectsAreCopies) {
    // Replaces the pooled scene from SetUp with one that has no PoolManager.
    stage(false);
    GameObject* g = shipT.instantiate({0, 5, 0}, Quaternion::identity());
    frame();
    Ref<GameObject> ref = g;
    auto* e = g->getComponent<EnemyLifeController>();
    e->GetDamage(5, true);
    // The object is gone as soon as the call returns, so e and g must not be used from here on;
    // only the Ref can tell, and the remaining checks read static state and the scene.
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameController::puntuacionJugador, 100);
    EXPECT_EQ(countLive("TestBoomFx"), 1);
}

TEST_F(EnemyLifeTest, ACopyInAPooledSceneLeavesPlayWhenKilledAndScoresOnce) {
    // Made by a copying spawner: it carries the pool marker but was never handed out.
    GameObject* g = shipT.instantiate({0, 5, 0}, Quaternion::identity());
    Ref<GameObject> ref = g;
    frame();
    auto* e = g->getComponent<EnemyLifeController>();
    e->GetDamage(5, true);
    EXPECT_FALSE(ref) << "nothing to go back to: destroyed";
    EXPECT_EQ(GameController::puntuacionJugador, 100);
    // The second hit is made only if the enemy survived the first, since e points into a destroyed
    // object otherwise. A survivor would score again and fail the check below.
    if (ref) e->GetDamage(5, true);
    frame();
    EXPECT_EQ(GameController::puntuacionJugador, 100);
    EXPECT_EQ(countLive("TestShip"), 0);
}
