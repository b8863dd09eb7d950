// Enemy ships knocked off separators and asteroids: the damage each side takes, the knock's target and the swing after.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/core/GameController.h"
#include "game/enemies/AsteroidCollisionController.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyKnockbackCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/MoverNaveEnemiga.h"

#include <string>

namespace {
const Template hitFx{"KnockHitFx", [](GameObject& r) {
                         r.addComponent<FPPoolID>();
                         r.addComponent<DestroyByTime>().originalLifeTime = 0.5f;
                     }};
void ship(GameObject& root) {
    root.tag = "EnemyShip";
    root.addComponent<FPPoolID>();
    auto& mov = root.addComponent<MoverNaveEnemiga>();
    mov.amplitude = 2;
    mov.timeMove = 1;
    mov.speed = -0.05f;
    auto& life = root.addComponent<EnemyLifeController>();
    life.originalEnemyHealth = 3;
    life.puntosPorDestruir = 100;
    life.hitEffect = &hitFx;
    root.addComponent<EnemyKnockbackCollisionController>();
}
const Template shipT{"KnockShip", &ship};
} // namespace

class EnemyKnockbackTest : public EnemyFixture {
protected:
    GameObject* other = nullptr;
    EnemyLifeController* otherLife = nullptr;
    EnemyLifeController* life = nullptr;
    MoverNaveEnemiga* mov = nullptr;
    EnemyKnockbackCollisionController* knock = nullptr;

    // The other body at the origin with scale 3 x 3, far from the ship in the physics sense: contacts come from the test.
    void load(const char* tag, bool asteroidComponent) {
        stage(true, [&](Scene& s) {
            GameObject& o = s.create("other");
            o.tag = tag;
            o.transform().setLocalScale({3, 1, 3});
            o.addComponent<BoxCollider>().isTrigger = true;
            otherLife = &o.addComponent<EnemyLifeController>();
            otherLife->originalEnemyHealth = 2;
            otherLife->hitEffect = &hitFx;
            if (asteroidComponent) o.addComponent<AsteroidCollisionController>();
            other = &o;
        });
        GameObject* g = spawnFromPoolForTest(shipT, {40, 5, 40});
        frame();
        life = g->getComponent<EnemyLifeController>();
        mov = g->getComponent<MoverNaveEnemiga>();
        knock = g->getComponent<EnemyKnockbackCollisionController>();
    }
    void touchFrom(Vector3 at) {
        life->transform().setPosition(at);
        knock->onTriggerEnter(*other->getComponent<Collider>());
    }
    static int hitEffectsOn(Component& c) {
        int n = 0;
        for (GameObject* ch : c.transform().children()) n += ch->nameContains("KnockHitFx") ? 1 : 0;
        return n;
    }
};

TEST_F(EnemyKnockbackTest, SeparatorsKnockSidewaysAndPassOnTheirHealth) {
    struct Case {
        float separatorHealth;
        float shipLeft; // from 3
        int shipHitEffects;
        int separatorHitEffects; // a separator flashes at a touch only once it is worn down
    };
    const Case cases[] = {
        {2, 1, 1, 0},
        {0, 3, 0, 1},
        {-2, 3, 0, 1}, // a separator worn below zero neither hurts nor heals the ship
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separatorHealth);
        load("EnemySeparator", false);
        otherLife->enemyHealth = c.separatorHealth;
        const float amplitude = mov->amplitude;
        touchFrom({3, 5, 5}); // right of and above the split lines: X = 1, Zhi = 1
        EXPECT_FLOAT_EQ(life->enemyHealth, c.shipLeft);
        EXPECT_EQ(hitEffectsOn(*life), c.shipHitEffects);
        EXPECT_EQ(hitEffectsOn(*otherLife), c.separatorHitEffects);
        EXPECT_FLOAT_EQ(otherLife->enemyHealth, c.separatorHealth);
        EXPECT_FLOAT_EQ(mov->XChange, 3 + 2 * 2);
        EXPECT_FLOAT_EQ(mov->ZChange, 5);
        EXPECT_FLOAT_EQ(mov->amplitude, -amplitude);
        EXPECT_TRUE(mov->colisionMuro);
    }
}

TEST_F(EnemyKnockbackTest, AsteroidsDealTheirRamWithScoreAndKnockBothWays) {
    struct Case {
        bool asteroidComponent;
        Vector3 at;
        float shipLeft;
        float x, z;
    };
    const Case cases[] = {
        {true, {3, 5, 5}, 1, 3 + 2, 5 + 2},
        {true, {-3, 5, -5}, 1, -3 - 2, -5 - 2},
        {true, {3, 5, 0}, 1, 3, 0},   // level with the centre, right of the split: it only freezes
        {false, {3, 5, 5}, 3, 3 + 2, 5 + 2}, // no asteroid component: no damage, still a knock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.z));
        load("EnemyAsteroid", c.asteroidComponent);
        frame(); // the asteroid's set-up reads its ram from its life
        const float amplitude = mov->amplitude;
        touchFrom(c.at);
        EXPECT_FLOAT_EQ(life->enemyHealth, c.shipLeft);
        EXPECT_FLOAT_EQ(otherLife->enemyHealth, 2);
        EXPECT_FLOAT_EQ(mov->XChange, c.x);
        EXPECT_FLOAT_EQ(mov->ZChange, c.z);
        EXPECT_FLOAT_EQ(mov->amplitude, amplitude);
    }
}

TEST_F(EnemyKnockbackTest, AKillByAnAsteroidScores) {
    load("EnemyAsteroid", true);
    frame();
    life->enemyHealth = 2;
    touchFrom({3, 5, 5});
    EXPECT_FALSE(life->gameObject().activeSelf());
    EXPECT_EQ(GameController::puntuacionJugador, 100);
}

TEST_F(EnemyKnockbackTest, TheShipGlidesToTheTargetAndOnlyTheTwoAxisKnockEndsWithTheSwingReversed) {
    struct Case {
        const char* tag;
        float amplitudeAfter; // from 2
        float otherHealth;    // a worn separator, so the ship is not hurt; an asteroid that a touch does not break
    };
    const Case cases[] = {{"EnemyAsteroid", -2, 2}, {"EnemySeparator", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        load(c.tag, true);
        mov->amplitude = 2;
        otherLife->enemyHealth = c.otherHealth;
        touchFrom({3, 5, 5});
        const float x = mov->XChange, z = mov->ZChange;
        frames(30); // 0.5 s: the knock lasts collisionTimeToMove 0.2 s
        EXPECT_FALSE(mov->colisionMuro);
        EXPECT_FLOAT_EQ(mov->amplitude, c.amplitudeAfter);
        EXPECT_NEAR(mov->centroOscilacion().x, x, 1e-4f); // it swings about the knock target from there
        EXPECT_LT(life->transform().position().z, z);     // and resumes its descent
    }
}

TEST_F(EnemyKnockbackTest, WithoutItsMoverAKnockDoesNothing) {
    load("EnemyAsteroid", true);
    knock->scriptMovEnemigo = nullptr;
    touchFrom({3, 5, 5});
    EXPECT_FALSE(mov->colisionMuro);
}
