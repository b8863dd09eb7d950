// The two weapons: volleys per power level, the fire clock on game time, silence off screen and while turning.
#include "game/bosses/LandsapeGameController.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/PSBoundariesOrthographic.h"
#include "game/core/PauseMenuController.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerLaserShootMovLandscape.h"
#include "game/player/PlayerShooting.h"
#include "game/player/PortraitPlayerController.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

namespace {
// One recorded hand-out. The position is copied when the hook runs, so it stays the muzzle
// position even if the shot moves afterwards, while from() looks the template up on demand.
struct Shot {
    Ref<GameObject> shot;
    Vector3 position;
    // The weapon names the pool after the hand-out hooks have run, so it is read afterwards.
    const Template* from() const {
        // A shot that is gone, or one without an FPPoolID, gives a null template here, so a
        // comparison fails instead of crashing.
        auto* id = shot ? shot->getComponent<FPPoolID>() : nullptr;
        return id ? id->objetoPadre : nullptr;
    }
};
// Shared by all tests in this file. SetUp() empties it, and tests empty it again just before the
// volley they measure, because the first frame after load() may already have fired one.
std::vector<Shot> fired;

// Each hand-out adds an entry, so a pooled shot that is used twice counts twice.
struct ShotProbe : Component {
    void onHandOut() override { fired.push_back({&gameObject(), transform().position()}); }
};
void buildProbe(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.addComponent<ShotProbe>();
}
// The 10 and 20 degree tilt is a marker: the landscape test expects x and y to come through
// unchanged while z is turned, so overwriting the whole rotation would be noticed.
void buildProbeL(GameObject& root) {
    buildProbe(root);
    root.transform().setLocalEulerAngles({10, 20, 0});
    root.addComponent<PlayerLaserShootMovLandscape>();
}
const Template kShot1{"TestShotLV1", &buildProbe};
const Template kShot2{"TestShotLV2", &buildProbe};
const Template kShotL1{"TestShotL1", &buildProbeL};
const Template kShotL2{"TestShotL2", &buildProbeL};

// Volleys are told apart by the frame they were fired in: the probes' hand-outs in one frame.
int volleysIn(const std::vector<size_t>& perFrame) {
    // Counts frames with at least one shot, not shots: {3, 0, 0, 3} gives 2. Two volleys in one
    // frame would count as one.
    int n = 0;
    for (size_t c : perFrame) n += c > 0;
    return n;
}
} // namespace

class PlayerShootingTest : public GameFixture {
protected:
    // load() rebinds gun and ship each time, so pointers taken from them earlier belong to the
    // previous scene.
    PlayerShooting* gun = nullptr;
    GameObject* ship = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        fired.clear();
    }
    // A ship with three muzzle points; `extra` adds components before the first activation.
    void load(int power, const std::function<void(GameObject&)>& extra = {}) {
        // Set before the scene is loaded because the weapon takes its power from this shared value
        // when it starts.
        GameController::currentWeaponPower = power;
        loadScene([&](Scene& s) {
            s.create("pool").addComponent<PoolManager>();
            GameObject& g = s.create("ship");
            // Runs before the muzzles and the weapon exist, so the callback can rely on nothing
            // but the bare ship.
            if (extra) extra(g);
            GameObject& c = g.createChild("c");
            c.transform().setLocalPosition({0, 0, 1});
            GameObject& r = g.createChild("r");
            r.transform().setLocalPosition({0.5f, 0, 0.5f});
            GameObject& l = g.createChild("l");
            l.transform().setLocalPosition({-0.5f, 0, 0.5f});
            auto& w = g.addComponent<PlayerShooting>();
            w.centralGun = &c;
            w.rightGun = &r;
            w.leftGun = &l;
            // Five per second means 0.2 s between volleys; the fire clock and volley counts
            // expected below follow from it.
            w.fireRate = 5;
            w.projectileObject = &kShot1;
            w.projectileObjectLV2 = &kShot2;
            gun = &w;
            ship = &g;
        });
    }
};

TEST_F(PlayerShootingTest, EachPowerLevelFiresItsGunsWithItsTemplate) {
    struct Case {
        int power;
        std::vector<Vector3> at;
        const Template* with;
    };
    // Positions are compared index by index, so the order of firing matters too: centre, right,
    // left. The muzzles have a local height of 0, yet the shots are expected at height 5. Powers 0
    // and 4 lie outside the range and must fire nothing.
    const std::vector<Case> cases = {
        {1, {{0, 5, 1}}, &kShot1},
        {2, {{0.5f, 5, 0.5f}, {-0.5f, 5, 0.5f}}, &kShot2},
        {3, {{0, 5, 1}, {0.5f, 5, 0.5f}, {-0.5f, 5, 0.5f}}, &kShot2},
        {0, {}, nullptr},
        {4, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("power " + std::to_string(c.power));
        load(1);
        frame();
        // Written after a frame has passed, since starting up would replace it with the shared
        // power. The clear that follows drops the volley fired in that frame.
        gun->weaponPower = c.power;
        fired.clear();
        // Called directly, without a frame, so the fire clock plays no part and only this volley
        // is recorded.
        gun->MakeAShot();
        ASSERT_EQ(fired.size(), c.at.size());
        for (size_t i = 0; i < fired.size(); ++i) {
            EXPECT_EQ(fired[i].from(), c.with);
            EXPECT_EQ(fired[i].position, c.at[i]);
        }
    }
}

TEST_F(PlayerShootingTest, PowerComesFromTheSharedStateAndTheFirstVolleyFiresAtOnce) {
    load(3);
    frame();
    EXPECT_EQ(gun->weaponPower, 3);
    EXPECT_EQ(PlayerShooting::instance.get(), gun);
    EXPECT_EQ(fired.size(), 3u);
    // The next volley is due 1 / 5 = 0.2 s after the current game time.
    EXPECT_NEAR(gun->nextFire, Time::time() + 0.2f, 1e-4f);
}

TEST_F(PlayerShootingTest, FiresOnGameTimeAndAPauseKeepsTheClock) {
    load(1);
    std::vector<size_t> perFrame;
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // The growth of the list during one frame is the number of shots fired in it.
            size_t before = fired.size();
            frame();
            perFrame.push_back(fired.size() - before);
        }
    };
    run(60); // one second at 5 per second
    EXPECT_EQ(volleysIn(perFrame), 5);

    float pendiente = gun->nextFire;
    Time::setTimeScale(0);
    PauseMenuController::pauseMenuEnabled = true;
    perFrame.clear();
    // Unpaused, 120 frames would bring about ten volleys, so a count of zero is no accident of
    // timing.
    run(120);
    EXPECT_EQ(volleysIn(perFrame), 0);
    EXPECT_EQ(gun->nextFire, pendiente);

    Time::setTimeScale(1);
    PauseMenuController::pauseMenuEnabled = false;
    perFrame.clear();
    run(60);
    // Five again, not more: the paused time is not made up for with a burst.
    EXPECT_EQ(volleysIn(perFrame), 5);
}

TEST_F(PlayerShootingTest, SilentOffScreenOrSwitchedOffAndHeldOffDuringTheEntryFlight) {
    load(1, [](GameObject& g) { g.addComponent<PSBoundariesOrthographic>(); });
    frame();
    fired.clear();
    auto* limites = ship->getComponent<PSBoundariesOrthographic>();
    limites->permitirFueraPantalla = true;
    // Half a second is longer than two firing intervals, so a weapon that was still firing would
    // show up.
    frames(30);
    EXPECT_TRUE(fired.empty());
    limites->permitirFueraPantalla = false;
    gun->shootingIsActive = false;
    frames(30);
    EXPECT_TRUE(fired.empty());
    // The clock stood still meanwhile, so switching on fires the first volley at once.
    gun->shootingIsActive = true;
    frame();
    EXPECT_EQ(fired.size(), 1u);

    // A fresh ship with the portrait controller, whose entry flight has to keep the weapon
    // switched off without help from the test.
    load(1, [](GameObject& g) { g.addComponent<PortraitPlayerController>(); });
    fired.clear();
    frames(10);
    EXPECT_FALSE(gun->shootingIsActive);
    EXPECT_TRUE(fired.empty());
}

TEST_F(PlayerShootingTest, TheFirstWeaponKeepsTheInstance) {
    load(1);
    PlayerShooting* first = gun;
    GameObject& other = SceneManager::activeScene()->create("other");
    auto& second = other.addComponent<PlayerShooting>();
    // The object was created after the scene was loaded, so its activation is announced by hand.
    Runtime::get().onHierarchyActiveChanged(other);
    frame();
    // Shows that the second weapon really started; otherwise the instance check would prove
    // nothing.
    EXPECT_TRUE(second.startCalled());
    EXPECT_EQ(PlayerShooting::instance.get(), first);
}

class LandscapeShootingTest : public GameFixture {
protected:
    LandscapePlayerShooting* gun = nullptr;
    GameObject* muzzle = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        fired.clear();
    }
    void load(int power, bool enEntrada = false) {
        GameController::currentWeaponPower = power;
        loadScene([&](Scene& s) {
            s.create("pool").addComponent<PoolManager>();
            GameObject& g = s.create("shipL");
            // The controller is added with its flag already set, so the weapon finds the entry
            // flight under way when it starts.
            if (enEntrada) g.addComponent<LandscapePlayerController>().inicioDelJuego = true;
            GameObject& m = g.createChild("rocket");
            m.transform().setLocalPosition({0.8f, 0, 0});
            auto& w = g.addComponent<LandscapePlayerShooting>();
            w.rocketSpawnPoint = &m;
            w.fireRate = 5;
            w.projectileObjectLevel1 = &kShotL1;
            w.projectileObjectLevel2 = &kShotL2;
            gun = &w;
            muzzle = &m;
        });
    }
};

TEST_F(LandscapeShootingTest, PowerLevelsPickTheProjectileAndTheFacingTurnsIt) {
    struct Case {
        int power;
        const Template* with;
        bool girada;
    };
    const Case cases[] = {{1, &kShotL1, false}, {2, &kShotL2, true}, {0, nullptr, false}, {3, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("power " + std::to_string(c.power));
        // Set before loading so the weapon begins with this facing. Changing it on a running
        // weapon counts as a turn and brings the cease-fire.
        LandsapeGameController::NaveGirada = c.girada;
        load(c.power);
        // Lets the weapon start without firing on its own. MakeAShot() below fires regardless of
        // this switch.
        gun->shootingIsActive = false;
        frame();
        EXPECT_EQ(gun->weaponPower, c.power);
        fired.clear();
        gun->MakeAShot();
        if (!c.with) {
            EXPECT_TRUE(fired.empty());
            continue;
        }
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0].from(), c.with);
        EXPECT_EQ(fired[0].position, (Vector3{0.8f, 0, 0}));
        std::vector<GameObject*> live;
        Runtime::get().liveObjects(live);
        GameObject* shot = nullptr;
        for (GameObject* g : live)
            if (g->nameContains(c.with->name())) shot = g;
        ASSERT_NE(shot, nullptr);
        Vector3 e = shot->transform().eulerAngles();
        EXPECT_NEAR(e.x, 10, 1e-3f);
        EXPECT_NEAR(e.y, 20, 1e-3f);
        // Only z depends on the facing: 90 when turned, 270 otherwise.
        EXPECT_NEAR(e.z, c.girada ? 90 : 270, 1e-3f);
        EXPECT_EQ(shot->getComponent<PlayerLaserShootMovLandscape>()->cohetehacialaizquierda, c.girada);
    }
}

TEST_F(LandscapeShootingTest, ATurnSilencesTheWeaponForItsCeaseFireThenSwitchesItOn) {
    load(1);
    frame();
    ASSERT_EQ(fired.size(), 1u);
    gun->shootingIsActive = false; // off before the turn: the end of the turn switches it on anyway
    LandsapeGameController::NaveGirada = true;
    int silentFrames = 0;
    // The limit of 100 frames keeps the test from hanging if the weapon never comes back on.
    while (!gun->shootingIsActive && silentFrames < 100) {
        frame();
        ++silentFrames;
    }
    // About 0.3 s of frames, plus the frame that sees the cease-fire has passed (float sums land on either side).
    EXPECT_GE(silentFrames, 19);
    EXPECT_LE(silentFrames, 20);
    EXPECT_TRUE(gun->girandoNave);
    EXPECT_EQ(fired.size(), 2u); // fired in the frame it came back on
    // The turn is still flagged in the frame that fires, so the timer is seen back at zero only
    // one frame later.
    frame();
    EXPECT_EQ(gun->giroCurrentTime, 0);
}

TEST_F(LandscapeShootingTest, StartsSwitchedOffDuringTheEntryFlight) {
    load(1, true);
    frames(10);
    EXPECT_FALSE(gun->shootingIsActive);
    EXPECT_TRUE(fired.empty());
}

TEST_F(PlayerShootingTest, AWeaponWithoutAFireRateSaysSoAndHoldsFire) {
    load(1);
    gun->fireRate = 0;
    frames(30);
    EXPECT_TRUE(fired.empty());
    // Thirty frames without a fire rate, but a single message: the warning must not repeat every
    // frame.
    EXPECT_EQ(Log::count("PlayerShooting on 'ship' has no fire rate; it does not fire"), 1u);
}
