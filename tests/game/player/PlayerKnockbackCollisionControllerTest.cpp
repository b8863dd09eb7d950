// Contact knockback: how far each push goes and the contact rules by tag.
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/bosses/RipperShipCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/PlayerKnockbackCollisionController.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PortraitPlayerController.h"
#include "tests/support/GameFixture.h"

#include <string>

class PlayerKnockbackTest : public GameFixture {
protected:
    GameObject* ship = nullptr;
    GameObject* other = nullptr;
    PlayerKnockbackCollisionController* knock = nullptr;
    PortraitPlayerController* mov = nullptr;
    PlayerLifeController* life = nullptr;
    EnemyLifeController* enemy = nullptr;

    // Ship at (3, 5, 5); the other object at the origin with scale 3: the ship is up and to the right of it.
    void load(const std::string& tag, bool withEnemyLife = true, float hullDamage = 0) {
        loadScene([&](Scene& s) {
            GameObject& g = s.create("ship");
            g.tag = "Player";
            mov = &g.addComponent<PortraitPlayerController>();
            life = &g.addComponent<PlayerLifeController>();
            knock = &g.addComponent<PlayerKnockbackCollisionController>();
            ship = &g;
            GameObject& o = s.create("other");
            o.tag = tag;
            o.transform().setLocalScale({3, 1, 3});
            o.addComponent<BoxCollider>().isTrigger = true;
            enemy = withEnemyLife ? &o.addComponent<EnemyLifeController>() : nullptr;
            if (enemy) enemy->originalEnemyHealth = 2;
            if (hullDamage > 0) o.addComponent<RipperShipCollisionController>().danyoColision = hullDamage;
            other = &o;
        });
        frame();
        // Hand the ship to the player: no entry flight, no steering, vulnerable.
        mov->inicioDelJuego = false;
        mov->bloquearMovimientoJugador = true;
        life->invencible = false;
        life->tempInvencible = 0;
        ship->transform().setPosition({3, 5, 5});
    }
    Collider& otherCollider() { return *other->getComponent<Collider>(); }
};

TEST_F(PlayerKnockbackTest, EachPushSetsItsTarget) {
    load("Untagged", false);
    struct Case {
        const char* op;
        void (PlayerKnockbackCollisionController::*push)(Collider&, float);
        float x, z;
    };
    const Case cases[] = {
        {"both", &PlayerKnockbackCollisionController::SpaceshipKnockBackSystem, 3 + 1.5f * 2, 5 + 2},
        {"x", &PlayerKnockbackCollisionController::SpaceshipKnockBackSystemX, 3 + 2, 5},
        {"z", &PlayerKnockbackCollisionController::SpaceshipKnockBackSystemZ, 3, 5 + 2 * 2},
    };
    // The call goes through a local reference: g++ 12 with ASan and UBSan together miscompiles `(knock->*push)`
    // on this fixture member, reading the object for a non-virtual target from a stack slot that only the virtual
    // branch writes. The test is valid C++ either way; this form compiles correctly everywhere.
    PlayerKnockbackCollisionController& pusher = *knock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        mov->colisionMuro = false;
        mov->collisionCurrentTime = 0.7f;
        (pusher.*c.push)(otherCollider(), 2);
        EXPECT_FLOAT_EQ(mov->XChange, c.x);
        EXPECT_FLOAT_EQ(mov->ZChange, c.z);
        EXPECT_TRUE(mov->colisionMuro);
        EXPECT_EQ(mov->collisionCurrentTime, 0);
    }
    // Without the life component a push does nothing.
    knock->scriptVidaJugador = nullptr;
    mov->colisionMuro = false;
    knock->SpaceshipKnockBackSystem(otherCollider(), 2);
    EXPECT_FALSE(mov->colisionMuro);
}

TEST_F(PlayerKnockbackTest, ContactRulesByTag) {
    struct Case {
        const char* tag;
        bool shipShielded;
        float shipHealth; // after the contact, from 5
        bool pushed;
        float x, z;       // push target when pushed
        float hull = 0;   // the other's hull contact damage, 0 for none
        float enemyHealth = 2;
    };
    // D = 2; enemy health 2 unless the row says otherwise.
    const Case cases[] = {
        {"EnemySeparator", false, 3, true, 3 + 2 * 2, 5},
        {"EnemySeparator", true, 5, true, 3 + 2 * 2, 5}, // the shield stops the damage, not the push
        // A separator worn below zero hurts nothing and heals nothing; worn to zero it only shoves.
        {"EnemySeparator", false, 5, true, 3 + 2 * 2, 5, 0, -19},
        {"EnemySeparator", false, 5, true, 3 + 2 * 2, 5, 0, 0},
        {"SpecialEnemy", false, 4, true, 3 + 1.5f * 4, 5 + 4},
        {"SpecialEnemy", true, 5, false, 0, 0},
        {"EnemyAsteroid", false, 3, true, 3 + 1.5f * 2, 5 + 2},
        {"EnemyAsteroid", true, 5, false, 0, 0},
        {"EnemyRipperFinalBoss", false, 5, true, 3, 5 + 2 * 2},
        {"EnemyRipperFinalBoss", true, 5, false, 0, 0},
        {"EnemyRipperFinalBoss", false, 3.5f, true, 3, 5 + 2 * 2, 1.5f},
        {"EnemyRipperFinalBoss", true, 5, false, 0, 0, 1.5f},
        {"Enemy", false, 5, false, 0, 0},
        {"EnemyShip", false, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.shipShielded ? " shielded" : "") + (c.hull > 0 ? " hull" : "") +
                     " enemy health " + std::to_string(c.enemyHealth));
        load(c.tag, true, c.hull);
        enemy->enemyHealth = c.enemyHealth;
        if (c.shipShielded) {
            life->invencible = true;
            life->tempInvencible = 0.3f;
        }
        knock->onTriggerEnter(otherCollider());
        EXPECT_FLOAT_EQ(life->PlayerHealth, c.shipHealth);
        EXPECT_FLOAT_EQ(enemy->enemyHealth, c.enemyHealth); // contacts only show the enemy's hit effect
        EXPECT_EQ(mov->colisionMuro, c.pushed);
        if (c.pushed) {
            EXPECT_FLOAT_EQ(mov->XChange, c.x);
            EXPECT_FLOAT_EQ(mov->ZChange, c.z);
        }
    }
}

// A wingman as the stages have it: its life and its flight on the object the ship touches.
TEST_F(PlayerKnockbackTest, TouchingAWingmanHurtsByDifficultyAndItsFlight) {
    enum Flight { Flying, InEntry, Resting, NoFlight };
    struct Case {
        const char* difficulty;
        Flight flight;
        bool allyShielded, shipShielded;
        float allyHealth, shipHealth; // after the contact, from 4 and 5
        bool retires;
    };
    const Case cases[] = {
        {"Normal", Flying, false, false, 4, 4.5f, false},
        {"Normal", InEntry, false, false, 4, 4.5f, false},
        {"Normal", Resting, false, false, 3.999f, 4.5f, false},
        {"Normal", NoFlight, false, false, 3.999f, 4.5f, false},
        {"Original", InEntry, false, false, 3.5f, 4.5f, false},
        {"Original", Flying, false, false, 0, 4.5f, true}, // its entry over: the whole of its energy
        {"Original", Resting, false, false, 3.999f, 4.5f, false},
        // Each side's shield covers only itself; the rule itself does not look at the ship's timer.
        {"Original", Flying, true, false, 4, 4.5f, false},
        {"Normal", Resting, false, true, 3.999f, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " flight " + std::to_string(c.flight) +
                     (c.allyShielded ? " ally shielded" : "") + (c.shipShielded ? " ship shielded" : ""));
        AllyLifeController* ally = nullptr;
        AllyMovementController* flight = nullptr;
        loadScene([&](Scene& s) {
            GameObject& g = s.create("ship");
            g.tag = "Player";
            mov = &g.addComponent<PortraitPlayerController>();
            life = &g.addComponent<PlayerLifeController>();
            knock = &g.addComponent<PlayerKnockbackCollisionController>();
            ship = &g;
            GameObject& a = s.create("Ally_CAT");
            a.tag = "Ally";
            a.transform().setLocalScale({3, 1, 3});
            a.addComponent<BoxCollider>().isTrigger = true;
            if (c.flight != NoFlight) flight = &a.addComponent<AllyMovementController>();
            ally = &a.addComponent<AllyLifeController>();
            other = &a;
        });
        frame();
        mov->inicioDelJuego = false;
        mov->bloquearMovimientoJugador = true;
        life->invencible = c.shipShielded;
        life->tempInvencible = c.shipShielded ? 0.3f : 0;
        ship->transform().setPosition({3, 5, 5});
        ASSERT_EQ(ally->scriptMovimientoaliado.get(), flight);
        if (flight) {
            flight->finIntroEscena = c.flight == Flying || c.flight == Resting;
            flight->reposoNave = c.flight == Resting;
            flight->retiradaNave = false;
        }
        ally->AllyHealth = 4;
        ally->invencible = c.allyShielded;
        QelNewGameMenuController::dificultadActual = c.difficulty;

        knock->onTriggerEnter(otherCollider());
        EXPECT_FLOAT_EQ(ally->AllyHealth, c.allyHealth);
        EXPECT_FLOAT_EQ(life->PlayerHealth, c.shipHealth);
        if (flight) {
            EXPECT_EQ(flight->retiradaNave, c.retires);
        }
        // The shove away from the wingman, whatever the damage.
        EXPECT_TRUE(mov->colisionMuro);
        EXPECT_FLOAT_EQ(mov->XChange, 3 + 1.5f * 2);
        EXPECT_FLOAT_EQ(mov->ZChange, 5 + 2);
    }
}
