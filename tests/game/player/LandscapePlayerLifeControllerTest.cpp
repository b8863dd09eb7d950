// The landscape ship's life: the hit, its wobble about the facing, the death booked once, and a stage attempt
// ended by the stage controller's restart.
#include "game/player/LandscapePlayerLifeController.h"

#include "engine/core/Device.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/GameController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/PlayerLifeController.h"
#include "tests/game/core/LandscapeStageFixture.h"

#include <algorithm>
#include <vector>

namespace {
// A poolable effect that expires after half a second, so a copy spawned by a hit is gone well
// before the two-second waits used below.
void buildEffect(GameObject& root) {
    root.addComponent<FPPoolID>();
    auto& t = root.addComponent<DestroyByTime>();
    t.lifetime = t.originalLifeTime = 0.5f;
}
const Template kHitFx{"TestLHitFx", &buildEffect};
const Template kBoomFx{"TestLBoomFx", &buildEffect};

// Counts by name, so neither effect's name may contain the other's. Copies resting inactive in the
// pool are skipped by the activeInHierarchy check.
int liveCopies(const Template& t) {
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    return static_cast<int>(std::count_if(live.begin(), live.end(), [&](GameObject* g) {
        return g->activeInHierarchy() && g->nameContains(t.name());
    }));
}
} // namespace

class LandscapePlayerLifeTest : public GameFixture {
protected:
    GameObject* ship = nullptr;
    LandscapePlayerLifeController* life = nullptr;

    // The ship past its entry flight, at the middle of the field.
    void load() {
        loadScene([](Scene& s) {
            addLandscapeCamera(s);
            s.create("Pools").addComponent<PoolManager>();
        });
        // Spawned once the scene exists, because the pool it comes from is created there.
        ship = spawnFromPool(kLandscapeTestShip, {0, 0, 0}, Quaternion::identity());
        // No stage controller runs in this scene, so the shared reference is set by hand; the
        // death test checks that it gets cleared.
        GameController::InstanciaMainPlayer = ship;
        life = ship->getComponent<LandscapePlayerLifeController>();
        life->hitEffectVFX = &kHitFx;
        life->destructionVFX = &kBoomFx;
        // One frame lets the ship's first activation run before a test changes or hits it.
        frame();
    }
    // Degrees from 0 to 360. The facings tested, 90 and 270, lie far from the wrap, so a plain
    // minimum and maximum can measure the wobble.
    float yaw() const { return ship->transform().eulerAngles().y; }
    Color hull() const { return ship->transform().child(0).gameObject().getComponent<Renderer>()->materials[0].color; }
};

TEST_F(LandscapePlayerLifeTest, AHitFlashesAndWobblesTheShipAboutItsFacing) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        load();
        LandsapeGameController::NaveGirada = left;
        const float facing = left ? 90.0f : 270.0f;
        // A second and a half for the ship to turn to its facing; otherwise the turn itself would
        // be measured as wobble.
        frames(90);
        ASSERT_NEAR(yaw(), facing, 0.5f);

        life->GetDamage(1);
        life->GetDamage(1); // same frame: already shielded
        EXPECT_FLOAT_EQ(life->PlayerHealth, 4);
        EXPECT_TRUE(life->invencible);
        EXPECT_EQ(hull(), Color::red());
        EXPECT_EQ(liveCopies(kHitFx), 1);
        // Starting at the opposite ends makes the first sampled yaw replace both bounds.
        float lo = 360, hi = 0;
        for (int i = 0; i < 18; ++i) { // 0.3 s
            frame();
            lo = std::min(lo, yaw());
            hi = std::max(hi, yaw());
        }
        // The swing must pass the facing on both sides: facing 90, it has to go below 88 and above
        // 92.
        EXPECT_LT(lo, facing - 2);
        EXPECT_GT(hi, facing + 2);
        frames(120);
        EXPECT_FALSE(life->invencible);
        EXPECT_NEAR(yaw(), facing, 0.05f);
        // The flash is pure red, so green coming back shows that the hull's own colour has
        // returned.
        EXPECT_NEAR(hull().g, kLandscapeHull.g, 1e-2f);
        EXPECT_FLOAT_EQ(GameController::MainPlayerHealth, 4);
    }
}

TEST_F(LandscapePlayerLifeTest, TheDeviceVibratesOnAHitAndLongerOnTheLoss) {
    std::vector<int> pulses;
    // Hooked before the ship exists, so a pulse during spawning would show up in the list too.
    Device::vibrateHook = [&pulses](int ms) { pulses.push_back(ms); };
    load();
    life->GetDamage(1);
    life->GetDamage(1); // shielded
    EXPECT_EQ(pulses, std::vector<int>{Device::kHitPulseMs});
    // The shield has to run out first, or the fatal hit would be ignored like the second one.
    frames(120);
    life->GetDamage(10);
    // The fatal hit adds the long pulse alone, not a hit pulse as well: two entries in all.
    EXPECT_EQ(pulses, (std::vector<int>{Device::kHitPulseMs, Device::kDeathPulseMs}));
}

TEST_F(LandscapePlayerLifeTest, WithoutItsShieldTimeOnTheTemplateAHitShieldsForOneFrame) {
    // The class itself gives no shield time; a ship gets one only if it is set from outside.
    EXPECT_FLOAT_EQ(LandscapePlayerLifeController{}.originalTempInvencible, 0);
    load();
    life->originalTempInvencible = 0;
    life->GetDamage(1);
    frame();
    EXPECT_FALSE(life->invencible);
    life->GetDamage(1);
    // Both hits land, one frame apart: 5 - 1 - 1 = 3.
    EXPECT_FLOAT_EQ(life->PlayerHealth, 3);
}

TEST_F(LandscapePlayerLifeTest, TheLastHitBlowsUpTheShipAndBooksOneDeath) {
    struct Case {
        float health, damage;
        // Damage equal to the health lands exactly on zero and kills, even at 0.001; 1 - 0.5
        // leaves half a point and the ship lives.
        bool dies;
    } cases[] = {{1, 1, true}, {0.001f, 0.001f, true}, {1, 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        load();
        // These statics outlive a case, so each case sets them again after loading. The values
        // differ from what a death leaves: lives go from 3 to 2 and weapon power from 2 to 1.
        GameController::vidasActualesJugador = 3;
        GameController::muerteJugador = false;
        GameController::currentWeaponPower = 2;
        GameController::MAXMainPlayerHealth = 5;
        life->PlayerHealth = c.health;
        life->GetDamage(c.damage);
        frame();
        EXPECT_EQ(ship->activeInHierarchy(), !c.dies);
        EXPECT_EQ(GameController::muerteJugador, c.dies);
        EXPECT_EQ(GameController::vidasActualesJugador, c.dies ? 2 : 3);
        EXPECT_EQ(GameController::currentWeaponPower, c.dies ? 1 : 2);
        EXPECT_EQ(static_cast<bool>(GameController::InstanciaMainPlayer), !c.dies);
        EXPECT_EQ(liveCopies(kBoomFx), c.dies ? 1 : 0);
        if (c.dies) {
            // After a death the shared health reads the maximum again rather than the zero the
            // ship ended on.
            EXPECT_FLOAT_EQ(GameController::MainPlayerHealth, 5);
        }
    }
}

TEST_F(LandscapePlayerLifeTest, ADeathIsBookedOnceAndPoolingAHealthyShipBooksNone) {
    load();
    GameController::vidasActualesJugador = 3;
    // Pooling deactivates the ship just as a death does, but with health left it must not cost a
    // life.
    returnToPool(*ship);
    EXPECT_FALSE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, 3);

    ship = spawnFromPool(kLandscapeTestShip, {0, 0, 0}, Quaternion::identity());
    life = ship->getComponent<LandscapePlayerLifeController>();
    frame();
    life->GetDamage(10);
    // A second ship lost in the same attempt is not booked again.
    ship = spawnFromPool(kLandscapeTestShip, {0, 0, 0}, Quaternion::identity());
    life = ship->getComponent<LandscapePlayerLifeController>();
    // Set explicitly so that this ship has health to lose whatever state the pool handed it out
    // in.
    life->PlayerHealth = 1;
    frame();
    life->GetDamage(10);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
}

TEST_F(LandscapePlayerLifeTest, TheTestingSwitchCoversTheLandscapeShip) {
    load();
    // The switch is a static of the portrait class, yet the landscape ship obeys it: 10 damage
    // would otherwise be twice its health.
    PlayerLifeController::invulnerableForTesting = true;
    life->GetDamage(10);
    EXPECT_FLOAT_EQ(life->PlayerHealth, 5);
    EXPECT_TRUE(ship->activeInHierarchy());
}

TEST_F(LandscapePlayerLifeTest, TheStageRestartEndsALandscapeAttempt) {
    GameController* gc = nullptr;
    // Builds its own scene instead of calling load(), because here the stage controller must spawn
    // the ship.
    loadScene([&](Scene& s) {
        addLandscapeCamera(s);
        s.create("Pools").addComponent<PoolManager>();
        gc = &s.create("Stage").addComponent<GameController>();
        gc->templateplayer = &kLandscapeTestShip;
        gc->modoPortrait = false;
        gc->modoLandscape = true;
        gc->playerPositionY = 0;
    });
    GameController::vidasActualesJugador = 3;
    frame();
    GameObject* spawned = GameController::InstanciaMainPlayer.get();
    ASSERT_TRUE(spawned);
    EXPECT_NEAR(spawned->transform().position().x, -12.5f, 1e-3f);
    auto* mover = spawned->getComponent<LandscapePlayerController>();
    // Waits for the entry flight to end, for 1200 frames at most, so a flight that never ends
    // fails the assertion below instead of hanging the test.
    for (int i = 0; i < 1200 && mover->inicioDelJuego; ++i) frame();
    ASSERT_FALSE(mover->inicioDelJuego);

    // Under the shield of a hit just taken, too.
    spawned->getComponent<LandscapePlayerLifeController>()->GetDamage(1);
    // The hit left 4 health and a running shield, and the restart must still cost the attempt and
    // one life.
    gc->restartLevel();
    frame();
    EXPECT_TRUE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
    EXPECT_FALSE(GameController::InstanciaMainPlayer);
    EXPECT_FALSE(spawned->activeInHierarchy());
}
