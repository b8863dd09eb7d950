// Repairs: by 1, or fully when the pickup's name says "Full", on either ship; the pickup leaves play when touched.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/allies/AllyLifeController.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/HealthPickUpCollisionController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/PlayerLifeController.h"

#include <string>

namespace {
// The effect carries its own name so that a test can recognise it as the ship's child after a
// repair.
const Template healFx{"HealFxTest", [](GameObject& r) {
                          r.addComponent<FPPoolID>();
                          r.addComponent<DestroyByTime>().originalLifeTime = 1;
                      }};
// Builds both pickups. They share every component, so a different repair amount can come only from
// the template's name.
void repair(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.addComponent<SphereCollider>().isTrigger = true;
    root.addComponent<HealthPickUpCollisionController>().templateExplosionPowerUp = &healFx;
}
const Template healthT{"PickUp_Health", &repair};
const Template fullT{"PickUp_HealthFull", &repair};
} // namespace

// Fixture with one portrait and one landscape ship, each holding its own life component. Tests
// call load, set a health value, then touch, and read the health before the next frame can change
// it.
class HealthPickUpTest : public EnemyFixture {
protected:
    GameObject* ship = nullptr;
    PlayerLifeController* portrait = nullptr;
    LandscapePlayerLifeController* landscape = nullptr;
    // The tag applies to the portrait ship alone; the landscape ship stays "Player". The ships
    // stand 40 units to either side, clear of the spot where touch puts the pickup.
    void load(const char* tag = "Player") {
        stage(true, [&](Scene& s) {
            GameObject& g = s.create("ship");
            g.tag = tag;
            g.transform().setPosition({40, 5, 40});
            g.addComponent<BoxCollider>().isTrigger = true;
            portrait = &g.addComponent<PlayerLifeController>();
            ship = &g;
            GameObject& l = s.create("landscapeShip");
            l.tag = "Player";
            l.transform().setPosition({-40, 5, 40});
            l.addComponent<BoxCollider>().isTrigger = true;
            landscape = &l.addComponent<LandscapePlayerLifeController>();
        });
        frame();
    }
    // Calls the trigger handler directly, so no physics step is needed and nothing runs between
    // the contact and the checks. The returned pickup is already inactive if it was taken, yet can
    // still be read.
    GameObject& touch(const Template& t, GameObject& who) {
        GameObject* p = spawnFromPoolForTest(t, {0, 5, 0});
        p->getComponent<HealthPickUpCollisionController>()->onTriggerEnter(*who.getComponent<Collider>());
        return *p;
    }
};

TEST_F(HealthPickUpTest, RepairsByOneOrFully) {
    struct Case {
        const Template* pickup;
        bool onLandscape;
        // The amount is what the pickup records as healed. A full repair records the gap to 5, so
        // from 1.5 it is 3.5 and from 5 it is 0.
        float before, after, amount;
    };
    const Case cases[] = {
        {&healthT, false, 3, 4, 1},
        {&healthT, false, 4.5f, 5.5f, 1}, // over the top for a frame
        {&fullT, false, 2, 5, 3},
        {&fullT, false, 5, 5, 0},
        {&healthT, true, 3, 4, 1},
        {&fullT, true, 1.5f, 5, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pickup->name()) + (c.onLandscape ? " landscape " : " portrait ") +
                     std::to_string(c.before));
        // Reloading for each case gives fresh ships, so the child count further down starts from
        // zero effects.
        load();
        // A reference, because the same variable is set before the contact and read after it. It
        // is taken again after each load, since load replaces both ships.
        float& health = c.onLandscape ? landscape->PlayerHealth : portrait->PlayerHealth;
        health = c.before;
        GameObject& p = touch(*c.pickup, c.onLandscape ? landscape->gameObject() : *ship);
        EXPECT_FLOAT_EQ(health, c.after);
        EXPECT_FLOAT_EQ(p.getComponent<HealthPickUpCollisionController>()->cantidadCuracion, c.amount);
        EXPECT_FALSE(p.activeSelf());
        GameObject& owner = c.onLandscape ? landscape->gameObject() : *ship;
        EXPECT_EQ(owner.transform().childCount(), 1); // this pickup's own effect
        EXPECT_TRUE(owner.transform().child(0).gameObject().nameContains("HealFxTest"));
    }
}

// The pickup adds its 1 without a ceiling, 4.5 to 5.5, and the ship's own frame brings the value
// down to 5.
TEST_F(HealthPickUpTest, AnOverfullShipIsCutBackNextFrame) {
    load();
    portrait->PlayerHealth = 4.5f;
    touch(healthT, *ship);
    EXPECT_FLOAT_EQ(portrait->PlayerHealth, 5.5f);
    frame();
    EXPECT_FLOAT_EQ(portrait->PlayerHealth, 5);
}

// The first pickup heals 4, from 1 to 5. If that amount survived the return to the pool, the
// second would lift the ship from 4 to 8 instead of 5.
TEST_F(HealthPickUpTest, AFullRepairIsWorkedOutAgainAtEachCollection) {
    load();
    portrait->PlayerHealth = 1;
    GameObject& first = touch(fullT, *ship);
    frame();
    portrait->PlayerHealth = 4;
    GameObject& second = touch(fullT, *ship);
    // The same address shows that the pool handed the first pickup out again; with two separate
    // objects the test would prove nothing about a leftover amount.
    EXPECT_EQ(&first, &second);
    EXPECT_FLOAT_EQ(second.getComponent<HealthPickUpCollisionController>()->cantidadCuracion, 1);
    EXPECT_FLOAT_EQ(portrait->PlayerHealth, 5);
}

TEST_F(HealthPickUpTest, OnlyTheShipAndWingmenTakeIt) {
    struct Case {
        const char* tag;
        bool taken;
    };
    // The ship keeps its portrait life component under each tag, so the tag is the one thing that
    // differs between cases.
    const Case cases[] = {{"Ally", true}, {"Enemy", false}, {"DisparoJugador", false}, {"Untagged", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        load(c.tag);
        portrait->PlayerHealth = 3;
        GameObject& p = touch(healthT, *ship);
        EXPECT_EQ(p.activeSelf(), !c.taken);
        // The tag decides who may collect; the life component found decides what is healed.
        EXPECT_FLOAT_EQ(portrait->PlayerHealth, c.taken ? 4 : 3);
    }
}

TEST_F(HealthPickUpTest, AWingmanIsRepairedUnlessItsEnergyIsGone) {
    struct Case {
        const Template* pickup;
        float before, after;
    };
    // A full repair takes the wingman from 1 to 4, where a ship goes to 5. At 0 neither pickup
    // revives it, though the pickup is still used up.
    const Case cases[] = {{&healthT, 2, 3}, {&fullT, 1, 4}, {&healthT, 0, 0}, {&fullT, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pickup->name()) + " " + std::to_string(c.before));
        load("Untagged");
        GameObject& wingman = SceneManager::activeScene()->create("Ally_HAWK");
        wingman.tag = "Ally";
        wingman.transform().setPosition({0, 5, 40});
        wingman.addComponent<BoxCollider>().isTrigger = true;
        auto& life = wingman.addComponent<AllyLifeController>();
        // The wingman is added to a scene that is already loaded, so the runtime is told about it
        // by hand before the frame runs.
        Runtime::get().onHierarchyActiveChanged(wingman);
        frame();
        // Set after the frame, so that nothing the component does on starting up can overwrite the
        // case's value.
        life.AllyHealth = c.before;
        GameObject& p = touch(*c.pickup, wingman);
        EXPECT_FALSE(p.activeSelf()) << "taken either way";
        EXPECT_FLOAT_EQ(life.AllyHealth, c.after);
    }
}
