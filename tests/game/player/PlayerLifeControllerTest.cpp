// The ship's life: hit flash and fade, invulnerable wobble, healing, and the death booked once.
#include "engine/core/Device.h"
#include "engine/presentation/Renderer.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/PlayerLifeController.h"
#include "tests/support/GameFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace {
// The two colours differ in every channel, so a material that came back with the other one's
// colour would fail the hit test. Green is 0.4 and 0.8 here but 0 in pure red, which makes it the
// channel that shows a fade has begun.
constexpr Color kHull{0.2f, 0.4f, 0.6f, 1};
constexpr Color kTrim{0.9f, 0.8f, 0.1f, 1};

void buildEffect(GameObject& root) {
    root.addComponent<FPPoolID>();
    auto& t = root.addComponent<DestroyByTime>();
    t.lifetime = t.originalLifeTime = 0.5f;
}
// liveCopies finds copies by part of their name, so no template name here may contain another one.
const Template kHitFx{"TestHitFx", &buildEffect};
const Template kBoomFx{"TestBoomFx", &buildEffect};
const Template kHealFx{"TestHealFx", &buildEffect};

// The mesh must stay the first child, because mat() reaches the renderer through child(0). Effects
// attached to the ship later come after it.
void buildShip(GameObject& root) {
    root.tag = "Player";
    root.addComponent<FPPoolID>();
    root.transform().setLocalEulerAngles({0, 180, 0});
    // The renderer sits on a child, as on the real ship.
    auto& look = root.createChild("mesh").addComponent<Renderer>();
    look.materials = {Material{}, Material{}};
    look.materials[0].color = kHull;
    look.materials[1].color = kTrim;
    auto& life = root.addComponent<PlayerLifeController>();
    life.destructionVFX = &kBoomFx;
    life.hitEffectVFX = &kHitFx;
    life.powerUpEffectVFX = &kHealFx;
}
const Template kShip{"TestLifeShip", &buildShip};

// Counts active copies only, so one that is back in the pool and switched off no longer counts.
// With attachedOnly a copy must also have a parent, which separates effects that ride on the ship
// from those left in the world.
int liveCopies(const Template& t, bool attachedOnly = false) {
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    int n = 0;
    for (GameObject* g : live)
        if (g->activeInHierarchy() && g->nameContains(t.name()) && (!attachedOnly || g->transform().parent())) ++n;
    return n;
}
} // namespace

class PlayerLifeTest : public GameFixture {
protected:
    GameObject* ship = nullptr;
    PlayerLifeController* life = nullptr;

    // Spawns a fresh ship and runs one frame, so its life component has been through activation
    // before a test changes it. Without the pool object the ship still spawns, but its death
    // destroys it instead of storing it. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void load(bool withPool = true) {
        loadScene([withPool](Scene& s) {
            if (withPool) s.create("pool").addComponent<PoolManager>();
        });
        ship = spawnFromPool(kShip, {1, 5, -3}, Quaternion::euler(0, 180, 0));
        ASSERT_NE(ship, nullptr);
        // Set by hand, since the death and removal tests check whether this reference survives.
        GameController::InstanciaMainPlayer = ship;
        life = ship->getComponent<PlayerLifeController>();
        frame(); // first activation
    }
    Material& mat(int i) { return ship->transform().child(0).gameObject().getComponent<Renderer>()->materials[i]; }
    float yaw() { return ship->transform().eulerAngles().y; }
};

TEST_F(PlayerLifeTest, AHitFlashesRedMakesTheShipWobbleInvulnerablyThenAllSettles) {
    load();
    EXPECT_EQ(life->tempInvencible, 0); // recorded at activation
    life->GetDamage(1);
    EXPECT_EQ(life->PlayerHealth, 4);
    EXPECT_TRUE(life->invencible);
    EXPECT_EQ(life->tempInvencible, 0.4f);
    EXPECT_EQ(mat(0).color, Color::red());
    EXPECT_EQ(mat(1).color, Color::red());
    EXPECT_EQ(liveCopies(kHitFx, true), 1);

    // The extremes start at the wrong ends, so the first sample replaces both. The ship rests at a
    // yaw of 180, and the wobble must pass more than 2 degrees to either side of it.
    float minYaw = 360, maxYaw = 0;
    for (int i = 0; i < 24; ++i) { // 0.4 s
        frame();
        minYaw = std::min(minYaw, yaw());
        maxYaw = std::max(maxYaw, yaw());
    }
    EXPECT_LT(minYaw, 178.0f);
    EXPECT_GT(maxYaw, 182.0f);
    EXPECT_GT(mat(0).color.g, 0.05f); // fading back
    // Two more seconds, well past the 0.4 s shield, give the colour and the yaw time to settle.
    frames(120);
    EXPECT_FALSE(life->invencible);
    EXPECT_EQ(life->tempInvencible, 0);
    EXPECT_NEAR(yaw(), 180, 0.01f);
    EXPECT_NEAR(mat(0).color.r, kHull.r, 1e-2f);
    EXPECT_NEAR(mat(0).color.g, kHull.g, 1e-2f);
    EXPECT_NEAR(mat(1).color.b, kTrim.b, 1e-2f);
    // The shared copy follows the ship: 5 at the start less the hit of 1 gives 4, with the maximum
    // still at 5.
    EXPECT_EQ(GameController::MainPlayerHealth, 4);
    EXPECT_EQ(GameController::MAXMainPlayerHealth, 5);
}

// The phone's motor: a short pulse for a hit that lands, a long one for the ship lost, nothing for a hit the shield
// takes or for a zero hit.
TEST_F(PlayerLifeTest, TheDeviceVibratesOnAHitAndLongerOnTheLoss) {
    std::vector<int> pulses;
    Device::vibrateHook = [&pulses](int ms) { pulses.push_back(ms); };
    load();
    life->GetDamage(1);
    life->GetDamage(1); // shielded
    EXPECT_EQ(pulses, std::vector<int>{Device::kHitPulseMs});
    frames(60);
    life->GetDamage(0);
    EXPECT_EQ(pulses.size(), 1u);
    frames(60);
    life->GetDamage(10);
    EXPECT_EQ(pulses, (std::vector<int>{Device::kHitPulseMs, Device::kDeathPulseMs}));
}

// The settings' vibration switch silences the motor and nothing else.
TEST_F(PlayerLifeTest, NoPulseWithVibrationOff) {
    std::vector<int> pulses;
    Device::vibrateHook = [&pulses](int ms) { pulses.push_back(ms); };
    Preferences::current().vibration = false;
    load();
    life->GetDamage(1);
    EXPECT_TRUE(pulses.empty());
    EXPECT_LT(life->PlayerHealth, life->MAXPlayerHealth); // the hit itself landed
}

// No frame runs between the first two hits, so the second meets the shield raised by the first:
// health goes from 5 to 4, not 3.
TEST_F(PlayerLifeTest, TheSecondHitOfAFrameIsIgnoredAndAZeroHitOnlyShields) {
    load();
    life->GetDamage(1);
    life->GetDamage(1);
    EXPECT_EQ(life->PlayerHealth, 4);
    EXPECT_EQ(liveCopies(kHitFx), 1);

    frames(60);
    ASSERT_FALSE(life->invencible);
    life->GetDamage(0);
    EXPECT_TRUE(life->invencible);
    EXPECT_EQ(life->PlayerHealth, 4);
    EXPECT_EQ(liveCopies(kHitFx), 0); // the first one has expired; a zero hit shows nothing
    // A new flash would put red at 1, while the hull's own red is 0.2, so anything under 0.3 means
    // the old colour is still showing.
    EXPECT_LT(mat(0).color.r, 0.3f); // not flashed again
}

// With a shield time of 0 the flag still goes up, and the next frame takes it down. Both hits then
// count: 5 - 1 - 1 = 3.
TEST_F(PlayerLifeTest, AShieldThatIsNotSetOnTheTemplateLastsOneFrame) {
    load();
    life->originalTempInvencible = 0;
    life->GetDamage(1);
    EXPECT_TRUE(life->invencible);
    frame();
    EXPECT_FALSE(life->invencible);
    life->GetDamage(1);
    EXPECT_EQ(life->PlayerHealth, 3);
}

// Death comes at zero or below: 1 - 1 = 0 and 0.001 - 3 both kill, while 1.5 - 1 = 0.5 leaves the
// ship flying with all 3 lives.
TEST_F(PlayerLifeTest, HealthAtZeroBlowsUpTheShipAndBooksOneDeath) {
    struct Case {
        const char* name;
        float health, damage;
        bool dies;
    };
    const Case cases[] = {
        {"exactly zero", 1, 1, true},
        {"original difficulty", 0.001f, 0.001f, true},
        {"original difficulty, big hit", 0.001f, 3, true},
        {"survives", 1.5f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        // Loading unloads the last case's ship, whose own death would count again on a fresh state.
        restoreSharedDefaults();
        // The reset comes first and these values after it. They differ from what a death leaves
        // behind: weapon power must drop from 3 to 1, and the shared health must be refilled to
        // the raised maximum of 6.
        GameController::InstanciaMainPlayer = ship;
        GameController::currentWeaponPower = 3;
        GameController::MAXMainPlayerHealth = 6;
        life->PlayerHealth = c.health;
        life->GetDamage(c.damage);
        if (!c.dies) {
            EXPECT_TRUE(ship->activeSelf());
            EXPECT_FALSE(GameController::muerteJugador);
            EXPECT_EQ(GameController::vidasActualesJugador, 3);
            continue;
        }
        EXPECT_FALSE(ship->activeSelf()); // back in the pool
        EXPECT_FALSE(life->invencible);
        EXPECT_EQ(liveCopies(kBoomFx), 1);
        EXPECT_EQ(liveCopies(kBoomFx, true), 0); // the explosion stays where the ship was
        EXPECT_EQ(liveCopies(kHitFx), 0);
        EXPECT_TRUE(GameController::muerteJugador);
        EXPECT_EQ(GameController::vidasActualesJugador, 2);
        EXPECT_EQ(GameController::currentWeaponPower, 1);
        EXPECT_EQ(GameController::MainPlayerHealth, 6);
        EXPECT_FALSE(GameController::InstanciaMainPlayer);
        // Nothing more can happen to a ship that has gone.
        life->GetDamage(1);
        frames(2);
        EXPECT_EQ(GameController::vidasActualesJugador, 2);
        EXPECT_EQ(liveCopies(kBoomFx), 1);
    }
}

// Without a pool the ship is really destroyed, so the raw ship and life pointers must not be used
// after the frame below. The Ref can still be asked, and reads as null.
TEST_F(PlayerLifeTest, ADeathIsBookedOnceEvenWhenTheShipIsDestroyedWithoutAPool) {
    load(false);
    Ref<GameObject> gone = ship;
    life->PlayerHealth = 0.5f;
    life->GetDamage(1);
    frame(); // the destroy lands at frame end
    EXPECT_FALSE(gone);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
    EXPECT_TRUE(GameController::muerteJugador);
    // Only a return to the pool resets the instance; here it just reads as gone.
    EXPECT_FALSE(GameController::InstanciaMainPlayer.empty());
    EXPECT_FALSE(GameController::InstanciaMainPlayer);

    // A second ship dying in the same attempt books nothing more.
    GameObject* again = spawnFromPool(kShip, {0, 5, 0}, Quaternion::identity());
    frame();
    auto* l2 = again->getComponent<PlayerLifeController>();
    // muerteJugador is still set from the first death, so this one, at 0.1 - 1, leaves the count
    // at 2.
    l2->PlayerHealth = 0.1f;
    l2->GetDamage(1);
    frame();
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
}

// The count of lives never wraps round, whatever it was handed.
TEST_F(PlayerLifeTest, ADeathAtTheLeastCountOfLivesDoesNotWrap) {
    load(false);
    GameController::vidasActualesJugador = std::numeric_limits<int>::min();
    life->PlayerHealth = 0.5f;
    life->GetDamage(1);
    frame();
    EXPECT_TRUE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, std::numeric_limits<int>::min());
}

// Both ways out are tried with health left, the pool and a plain destroy. Neither may pass for a
// death, and the pooled ship even stays the registered player.
TEST_F(PlayerLifeTest, RemovingAHealthyShipBooksNoDeath) {
    load();
    ASSERT_TRUE(returnToPool(*ship));
    EXPECT_FALSE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, 3);
    EXPECT_TRUE(GameController::InstanciaMainPlayer);

    load(false);
    Runtime::get().destroy(*ship);
    frame();
    EXPECT_FALSE(GameController::muerteJugador);
}

// HealthShip tests the health before adding, not the sum: 3 + 4 gives 7 until the next frame cuts
// it to 5. At 5 a further heal adds nothing, even before a frame runs.
TEST_F(PlayerLifeTest, HealingAddsBelowTheMaximumAndTheFrameCutsTheExcess) {
    load();
    life->PlayerHealth = 3;
    life->HealthShip(4);
    EXPECT_EQ(life->PlayerHealth, 7);
    EXPECT_EQ(liveCopies(kHealFx, true), 1);
    frame();
    EXPECT_EQ(life->PlayerHealth, 5);
    life->HealthShip(1);
    EXPECT_EQ(life->PlayerHealth, 5);
    life->HealthShip(0);
    EXPECT_EQ(life->PlayerHealth, 5);
    // Only one frame has passed since the first heal, so none of the three half-second effects has
    // run out.
    EXPECT_EQ(liveCopies(kHealFx, true), 3); // every call shows the effect
}

TEST_F(PlayerLifeTest, AttachedEffectsAreReleasedWhenTheShipGoesBackAndComesOut) {
    load();
    life->GetDamage(1);
    ASSERT_EQ(liveCopies(kHitFx, true), 1);
    ASSERT_TRUE(returnToPool(*ship));
    EXPECT_EQ(liveCopies(kHitFx, true), 0);
    EXPECT_EQ(liveCopies(kHitFx), 1); // detached, still active, expires on its next frame
    frame();
    EXPECT_EQ(liveCopies(kHitFx), 0);

    GameObject* back = spawnFromPool(kShip, {0, 5, 0}, Quaternion::identity());
    EXPECT_EQ(back, ship);
    EXPECT_EQ(life->tempInvencible, 0);
    EXPECT_EQ(life->hitTint.materials().size(), 2u);
}

// Thirty frames would be 0.5 s of running time, more than the 0.4 s shield, so a clock that
// ignored the pause would show up in each of these checks.
TEST_F(PlayerLifeTest, APauseFreezesTheFlashAndTheShield) {
    load();
    life->GetDamage(1);
    PauseMenuController::pauseMenuEnabled = true;
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(mat(0).color, Color::red());
    EXPECT_EQ(life->tempInvencible, 0.4f);
    EXPECT_TRUE(life->invencible);
}

// The tester's switch: no hit hurts, flashes or kills, and the shared defaults turn it off again.
TEST_F(PlayerLifeTest, TheTestersInvulnerabilityTakesNoDamageUntilTheDefaultsAreRestored) {
    load();
    PlayerLifeController::invulnerableForTesting = true;
    life->PlayerHealth = 1;
    // Apart from keeping the health, this hit must not raise the shield either. A raised shield
    // would swallow the second hit of 50 below, and the ship would not die once the switch is off.
    life->GetDamage(50);
    frame();
    EXPECT_TRUE(ship->activeSelf());
    EXPECT_FLOAT_EQ(life->PlayerHealth, 1);
    EXPECT_FALSE(life->invencible);
    EXPECT_EQ(liveCopies(kHitFx), 0);
    EXPECT_FALSE(GameController::muerteJugador);

    restoreSharedDefaults();
    EXPECT_FALSE(PlayerLifeController::invulnerableForTesting);
    life->GetDamage(50);
    EXPECT_FALSE(ship->activeSelf());
    EXPECT_TRUE(GameController::muerteJugador);
}
