// Enemy contact damage by the other's tag: rams on the ship and wingmen, enemies on each other, the "EnemyShip" halving.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/core/GameController.h"
#include "game/enemies/EnemyCollisionController.h"
#include "game/enemies/EnemyKnockbackCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/player/PlayerLifeController.h"

#include <string>

namespace {
// Checks what an enemy body's contact handler does to itself and to the body it touches, chosen by
// the other side's tag. Most tests take a pooled enemy built by rammer, retag one shared scene
// object and call onTriggerEnter by hand; the last one lets two bodies meet in the physics
// instead. The shared object carries both a PlayerLifeController and an EnemyLifeController, so
// one collider can stand in turn for the hero, a wingman or another enemy. Contact damage starts
// equal to the starting health, so these bodies ram for 4 until a halving.
void rammer(GameObject& root, const char* tag, float health, bool knockback) {
    root.tag = tag;
    root.addComponent<FPPoolID>();
    root.addComponent<SphereCollider>().isTrigger = true;
    auto& life = root.addComponent<EnemyLifeController>();
    life.originalEnemyHealth = health;
    life.puntosPorDestruir = 100;
    root.addComponent<EnemyCollisionController>();
    // The rock goes without this component, and that is what makes it break on an asteroid further
    // down, where a ship survives.
    if (knockback) root.addComponent<EnemyKnockbackCollisionController>();
}
const Template shipT{"EnemyShipTest", [](GameObject& r) { rammer(r, "EnemyShip", 4, true); }};
const Template tankT{"TankTest", [](GameObject& r) { rammer(r, "SpecialEnemy", 4, true); }};
const Template rockT{"MeteorTest", [](GameObject& r) { rammer(r, "Enemy", 4, false); }};
} // namespace

class EnemyCollisionTest : public EnemyFixture {
protected:
    GameObject* other = nullptr;
    PlayerLifeController* player = nullptr;
    EnemyLifeController* otherLife = nullptr;

    void SetUp() override {
        EnemyFixture::SetUp();
        stage(true, [this](Scene& s) {
            GameObject& o = s.create("other");
            o.addComponent<BoxCollider>().isTrigger = true;
            o.transform().setPosition({50, 5, 50}); // far from everything: contacts come only from the test
            player = &o.addComponent<PlayerLifeController>();
            // Ten is well above one ram of 4, so the other side outlives a contact and its loss
            // can be read off.
            player->MAXPlayerHealth = player->PlayerHealth = 10;
            otherLife = &o.addComponent<EnemyLifeController>();
            otherLife->originalEnemyHealth = 10;
            other = &o;
        });
    }
    EnemyLifeController& spawn(const Template& t) {
        GameObject* g = spawnFromPoolForTest(t, {0, 5, 0});
        // The frame completes the copy's first activation before a test overwrites its health or
        // reads its ram.
        frame();
        return *g->getComponent<EnemyLifeController>();
    }
    // Calls the enemy's handler directly, so just the enemy's side of the contact runs. Clearing
    // invencible before each contact lets two touches in a row both count, as the halving test
    // needs.
    void touch(EnemyLifeController& e, const char* tag) {
        other->tag = tag;
        player->invencible = false;
        e.getComponent<EnemyCollisionController>()->onTriggerEnter(*other->getComponent<Collider>());
    }
    static float ram(EnemyLifeController& e) { return e.getComponent<EnemyCollisionController>()->danyoColisionActual(); }
};

TEST_F(EnemyCollisionTest, RamsOnTheShipAndAWingman) {
    struct Case {
        const Template* kind;
        const char* with;
        float enemyLeft;  // from 100
        float playerLeft; // from 10
        float ramAfter;
    };
    // Contact damage is the starting health, 4.
    const Case cases[] = {
        {&shipT, "Player", 96, 8, 2},   // takes its full ram, deals half
        {&tankT, "Player", 98, 6, 4},   // a special enemy takes half and deals all
        {&rockT, "Player", 96, 6, 4},   // any other body trades its whole ram
        {&shipT, "Ally", 96, 10, 2},    // a wingman's own damage is its life's business
        {&tankT, "Ally", 96, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->name()) + " on " + c.with);
        EnemyLifeController& e = spawn(*c.kind);
        // Raised after the ram was taken from the starting health, so the ram is still 4 but the
        // body survives it and its own loss can be measured.
        e.enemyHealth = 100;
        player->PlayerHealth = 10;
        touch(e, c.with);
        EXPECT_FLOAT_EQ(e.enemyHealth, c.enemyLeft);
        EXPECT_FLOAT_EQ(player->PlayerHealth, c.playerLeft);
        EXPECT_FLOAT_EQ(ram(e), c.ramAfter);
        // Frees the copy for the next row of its kind. The fourth row again ends with a ram of 2
        // and not 1, because a hand-out restores the full 4.
        Pool::get(*c.kind)->giveBack(e.gameObject());
    }
}

TEST_F(EnemyCollisionTest, AShipsRamStaysHalvedUntilItsNextHandOut) {
    EnemyLifeController& e = spawn(shipT);
    e.enemyHealth = 100;
    touch(e, "Player");
    touch(e, "Player");
    // The ram is halved before it is dealt: the first touch turns 4 into 2 and deals 2, the second
    // turns 2 into 1 and deals 1, which leaves the player 7.
    EXPECT_FLOAT_EQ(player->PlayerHealth, 10 - 2 - 1);
    EXPECT_FLOAT_EQ(ram(e), 1);
    Pool::get(shipT)->giveBack(e.gameObject());
    EnemyLifeController& again = spawn(shipT);
    // The same object came back, so the full ram below is due to the hand-out and not to a fresh
    // copy.
    EXPECT_EQ(&again, &e);
    EXPECT_FLOAT_EQ(ram(again), 4);
}

TEST_F(EnemyCollisionTest, AShipThatRamsTheHeroIsDestroyedWithoutScore) {
    EnemyLifeController& e = spawn(shipT);
    // Health is left at 4 here: the ship takes its full ram of 4, ends at exactly 0 and leaves
    // play, while the player loses the halved 2.
    touch(e, "Player");
    EXPECT_FALSE(e.gameObject().activeSelf());
    EXPECT_EQ(GameController::puntuacionJugador, 0);
    EXPECT_FLOAT_EQ(player->PlayerHealth, 8);
}

TEST_F(EnemyCollisionTest, EnemiesHurtEachOtherButLeaveAsteroidsToTheKnockback) {
    struct Case {
        const Template* kind;
        const char* with;
        float otherLeft; // from 10
        bool selfAlive;
    };
    const Case cases[] = {
        {&shipT, "Enemy", 6, true},
        {&shipT, "EnemyShip", 6, true},
        {&rockT, "SpecialEnemy", 6, true},
        {&shipT, "EnemyAsteroid", 10, true},  // the knockback component deals with asteroids
        {&rockT, "EnemyAsteroid", 10, false}, // without one the body breaks on the rock
        {&shipT, "limiteEscenario", 10, true},
        {&shipT, "EnemyFragment", 10, true},  // new fragments of a burst are no bodies yet
        {&shipT, "EnemyShoot", 10, true},
        {&shipT, "DisparoAliado", 10, true},
        {&shipT, "Untagged", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->name()) + " on " + c.with);
        EnemyLifeController& e = spawn(*c.kind);
        // One body serves the whole table, so its health is refilled before each contact.
        otherLife->enemyHealth = 10;
        player->PlayerHealth = 10;
        touch(e, c.with);
        EXPECT_FLOAT_EQ(otherLife->enemyHealth, c.otherLeft);
        EXPECT_FLOAT_EQ(player->PlayerHealth, 10);
        EXPECT_EQ(e.gameObject().activeSelf(), c.selfAlive);
        if (c.selfAlive) {
            // The handler hurts the other body and not its own. Damage in both directions needs
            // the handler of each side to run, as in the next test.
            EXPECT_FLOAT_EQ(e.enemyHealth, 4);
        }
        EXPECT_EQ(GameController::puntuacionJugador, 0);
        // A body broken by the contact has already left play and must not be given back a second
        // time.
        if (e.gameObject().activeSelf()) Pool::get(*c.kind)->giveBack(e.gameObject());
    }
}

TEST_F(EnemyCollisionTest, TwoBodiesThatMeetInPlayDamageEachOtherForNoScore) {
    EnemyLifeController& a = spawn(shipT);
    // It starts 20 units away so that no contact can happen before both healths are raised.
    GameObject* b = spawnFromPoolForTest(rockT, {-20, 5, 0});
    frame();
    auto* bLife = b->getComponent<EnemyLifeController>();
    a.enemyHealth = bLife->enemyHealth = 10; // so that neither leaves before its own contact is delivered
    b->transform().setPosition({0.2f, 5, 0.1f});
    // Two frames last about 0.033 s, enough for at least one physics step of 0.02 s to deliver the
    // contact.
    frames(2);
    EXPECT_FLOAT_EQ(a.enemyHealth, 6);
    EXPECT_FLOAT_EQ(bLife->enemyHealth, 6);
    EXPECT_EQ(GameController::puntuacionJugador, 0);
}
