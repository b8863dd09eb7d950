// Weapon power-ups and extra lives: what the ship gains by the pickup's name, and the pickup leaving play.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyWeaponController.h"
#include "game/core/GameController.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"
#include "game/player/PowerUpActivator.h"

#include <string>

namespace {
// The name is what effectsOn() searches for, and the one-second lifetime keeps the effect alive
// until it is counted.
const Template glowFx{"GlowFx", [](GameObject& r) {
                          r.addComponent<FPPoolID>();
                          r.addComponent<DestroyByTime>().originalLifeTime = 1;
                      }};
// Both pickups are built alike. They differ only in their template names, which decide between
// weapon power and an extra life.
void powerUp(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.addComponent<SphereCollider>().isTrigger = true;
    root.addComponent<PowerUpActivator>().templateParticulasPowerUp = &glowFx;
}
const Template weaponT{"PickUp_WeaponPower", &powerUp};
const Template lifeT{"PickUp_NewLife", &powerUp};
} // namespace

class PowerUpTest : public EnemyFixture {
protected:
    GameObject* ship = nullptr;
    void load(bool landscape, const char* tag = "Player") {
        stage(true, [&](Scene& s) {
            GameObject& g = s.create("ship");
            g.tag = tag;
            // Far from the pickups, which appear at (0, 5, 0), so the ship touches none by itself
            // and collect() delivers the only contact.
            g.transform().setPosition({40, 5, 40});
            g.addComponent<BoxCollider>().isTrigger = true;
            if (landscape) {
                g.addComponent<LandscapePlayerLifeController>();
                // Assigned here so that a test can reach the new weapon through the instance as
                // soon as load() returns.
                LandscapePlayerShooting::instance = &g.addComponent<LandscapePlayerShooting>();
            } else {
                g.addComponent<PlayerLifeController>();
                PlayerShooting::instance = &g.addComponent<PlayerShooting>();
            }
            ship = &g;
        });
    }
    // Calls the trigger handler directly instead of waiting for physics. The returned pickup can
    // still be inspected because a pooled one is switched off, not destroyed.
    GameObject& collect(const Template& t) {
        GameObject* p = spawnFromPoolForTest(t, {0, 5, 0});
        p->getComponent<PowerUpActivator>()->onTriggerEnter(*ship->getComponent<Collider>());
        return *p;
    }
    static int effectsOn(GameObject& g) {
        int n = 0;
        // Looks at direct children only, so an effect counts only if it was attached to the ship
        // or wingman itself.
        for (GameObject* c : g.transform().children()) n += c->nameContains("GlowFx") ? 1 : 0;
        return n;
    }
};

TEST_F(PowerUpTest, WeaponPowerRisesToTheTopAndAnExtraLifeIsBooked) {
    struct Case {
        bool landscape;
        const Template* pickup;
        int powerBefore;
        int powerAfter;
        int sharedPowerAfter; // from 1
        int livesBooked;
    };
    // The weapon's own power and the shared one are raised separately. With the weapon at 2 and
    // the shared value at 1, a portrait pickup gives 3 and 2; with the weapon already at 3, both
    // stay as they were.
    const Case cases[] = {
        {false, &weaponT, 1, 2, 2, 0},
        {false, &weaponT, 2, 3, 2, 0},
        {false, &weaponT, 3, 3, 1, 0}, // at the portrait top only the effect shows
        {true, &weaponT, 1, 2, 2, 0},
        {true, &weaponT, 2, 2, 1, 0},  // the landscape top is 2
        {false, &lifeT, 1, 1, 1, 1},
        {true, &lifeT, 2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pickup->name()) + (c.landscape ? " landscape " : " portrait ") +
                     std::to_string(c.powerBefore));
        load(c.landscape);
        // These statics outlive the scene, so each case sets them again; otherwise one case would
        // count on from the last.
        GameController::currentWeaponPower = 1;
        GameController::vidasacumuladas = 0;
        GameController::vidasActualesJugador = 3;
        // Fetched after load(), because every case has a new ship and a new weapon.
        int* power = c.landscape ? &LandscapePlayerShooting::instance->weaponPower : &PlayerShooting::instance->weaponPower;
        *power = c.powerBefore;
        GameObject& p = collect(*c.pickup);
        EXPECT_EQ(*power, c.powerAfter);
        EXPECT_EQ(GameController::currentWeaponPower, c.sharedPowerAfter);
        EXPECT_EQ(GameController::vidasacumuladas, c.livesBooked);
        EXPECT_EQ(GameController::vidasActualesJugador, 3 + c.livesBooked); // credited at once
        EXPECT_EQ(effectsOn(*ship), 1);
        EXPECT_FALSE(p.activeSelf()); // back in its pool
    }
}

TEST_F(PowerUpTest, OnlyTheShipCollects) {
    for (const char* tag : {"Untagged", "Enemy", "DisparoJugador", "Ally"}) {
        SCOPED_TRACE(tag);
        load(false, tag);
        GameObject& p = collect(weaponT);
        EXPECT_TRUE(p.activeSelf());
        // 1 is the power the weapon begins with, so the pickup changed nothing.
        EXPECT_EQ(PlayerShooting::instance->weaponPower, 1);
        EXPECT_EQ(effectsOn(*ship), 0);
    }
}

// This pickup is created straight in the scene, without an FPPoolID or an effect template, so it
// has no pool to return to. The life must be booked all the same.
TEST_F(PowerUpTest, WithoutAPoolTheCollectedPickupIsDestroyed) {
    loadScene([this](Scene& s) {
        GameObject& g = s.create("ship");
        g.tag = "Player";
        g.addComponent<BoxCollider>().isTrigger = true;
        g.addComponent<PlayerLifeController>();
        ship = &g;
        GameObject& p = s.create("PickUp_NewLife");
        p.addComponent<SphereCollider>().isTrigger = true;
        p.addComponent<PowerUpActivator>();
    });
    frame();
    // Held as a Ref because the object is destroyed in the next step; the Ref then tests false,
    // where a raw pointer would dangle.
    Ref<GameObject> p = Runtime::get().find("PickUp_NewLife");
    p->getComponent<PowerUpActivator>()->onTriggerEnter(*ship->getComponent<Collider>());
    EXPECT_FALSE(p);
    EXPECT_EQ(GameController::vidasacumuladas, 1);
}

TEST_F(PowerUpTest, AWingmanTakesTheOverpoweredGunWhateverItHadBefore) {
    for (int before : {1, 2}) {
        SCOPED_TRACE(before);
        load(false, "Untagged");
        GameObject& wingman = SceneManager::activeScene()->create("Ally_CAT");
        wingman.tag = "Ally";
        wingman.transform().setPosition({-40, 5, 40});
        wingman.addComponent<BoxCollider>().isTrigger = true;
        auto& life = wingman.addComponent<AllyLifeController>();
        auto& gun = wingman.addComponent<AllyWeaponController>();
        // Starting at 2 covers a gun already at full power: its fire rate and delay must still
        // change. The 0.6 and 1 differ from the expected 0.3, so an untouched value would be
        // noticed.
        gun.weaponPower = before;
        gun.fireRate = 0.6f;
        gun.delay = 1;
        // The wingman joins a running scene, so its activation is announced by hand, and the next
        // frame lets its components start before the pickup arrives.
        Runtime::get().onHierarchyActiveChanged(wingman);
        frame();
        GameObject* p = spawnFromPoolForTest(weaponT, {0, 5, 0});
        p->getComponent<PowerUpActivator>()->onTriggerEnter(*wingman.getComponent<Collider>());
        EXPECT_FALSE(p->activeSelf());
        EXPECT_EQ(gun.weaponPower, 2);
        EXPECT_FLOAT_EQ(gun.fireRate, 0.3f);
        EXPECT_FLOAT_EQ(gun.delay, 0.3f);
        // The wingman's life controller ends up with the pickup's own effect template.
        EXPECT_EQ(life.powerUpEffectVFX, &glowFx);
        EXPECT_EQ(effectsOn(wingman), 1);
        EXPECT_EQ(GameController::vidasacumuladas, 0);
    }
}
