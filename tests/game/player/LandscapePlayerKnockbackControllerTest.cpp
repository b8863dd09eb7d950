// Landscape contact knockback: the walls always shove and hurt by their own damage, the snakes hurt unless the
// ship is shielded, and once the snake is beaten both only scratch.
#include "game/player/LandscapePlayerKnockbackController.h"

#include "game/bosses/SpaceSnakeBodyCollisionController.h"
#include "game/bosses/SpaceSnakeHeadCollisionController.h"
#include "game/player/LandscapeCollisionLimites.h"
#include "tests/game/core/LandscapeStageFixture.h"

#include <string>

class LandscapeKnockbackTest : public GameFixture {
protected:
    GameObject* ship = nullptr;
    GameObject* other = nullptr;
    LandscapePlayerKnockbackController* knock = nullptr;
    LandscapePlayerController* mov = nullptr;
    LandscapePlayerLifeController* life = nullptr;

    enum class Parts { None, Wall, Body, Head };

    // The ship at (3, 0, 2); the other object at the origin with scale 3: the ship is up and to the right of it.
    void load(const std::string& tag, Parts parts) {
        loadScene([&](Scene& s) {
            addLandscapeCamera(s);
            ship = &s.create("ship");
            buildLandscapeTestShip(*ship);
            other = &s.create("other");
            other->tag = tag;
            other->transform().setLocalScale({3, 1, 3});
            auto& box = other->addComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {0.5f, 1.4f, 0.5f};
            if (parts == Parts::Wall) other->addComponent<LandscapeCollisionLimites>().danyoColision = 0.5f;
            if (parts == Parts::Body) other->addComponent<SpaceSnakeBodyCollisionController>().danyoColision = 1.5f;
            if (parts == Parts::Head) other->addComponent<SpaceSnakeHeadCollisionController>().danyoColision = 1.25f;
        });
        mov = ship->getComponent<LandscapePlayerController>();
        life = ship->getComponent<LandscapePlayerLifeController>();
        knock = ship->getComponent<LandscapePlayerKnockbackController>();
        ship->transform().setPosition({3, 0, 2});
        frame();
        ship->transform().setPosition({3, 0, 2});
    }
    Collider& otherCollider() { return *other->getComponent<Collider>(); }
};

TEST_F(LandscapeKnockbackTest, ContactRulesByTag) {
    struct Case {
        const char* tag;
        Parts parts;
        bool bossBeaten, shielded;
        float health; // after the contact, from 5
        bool pushed;
        float x, z;
    };
    // D = 2: the walls push 0.5 x 2D along z only, the snakes D along both.
    const Case cases[] = {
        {"LimiteSupAsteroide", Parts::Wall, false, false, 4.5f, true, 3, 2 + 2},
        {"LimiteInfAsteroide", Parts::Wall, true, false, 4.999f, true, 3, 2 + 2},
        {"LimiteSupAsteroide", Parts::Wall, false, true, 5, true, 3, 2 + 2}, // shielded: the shove still comes
        {"LimiteSupAsteroide", Parts::None, false, false, 5, true, 3, 2 + 2},
        {"EnemyFinalBossSnake", Parts::Body, false, false, 3.5f, true, 3 + 2, 2 + 2},
        {"EnemyFinalBossSnake", Parts::Head, false, false, 3.75f, true, 3 + 2, 2 + 2},
        {"EnemyFinalBossSnake", Parts::Body, true, false, 4.999f, true, 3 + 2, 2 + 2},
        {"EnemyFinalBossSnake", Parts::Body, false, true, 5, false, 0, 0},
        {"limiteEscenario", Parts::None, false, false, 5, false, 0, 0},
        {"EnemyShip", Parts::None, false, false, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " parts " + std::to_string(static_cast<int>(c.parts)) +
                     (c.bossBeaten ? " beaten" : "") + (c.shielded ? " shielded" : ""));
        load(c.tag, c.parts);
        mov->JefeFinalEliminado = c.bossBeaten;
        if (c.shielded) {
            life->invencible = true;
            life->tempInvencible = 0.3f;
        }
        Log::clear();
        Log::forgetReported();
        knock->onTriggerEnter(otherCollider());
        EXPECT_FLOAT_EQ(life->PlayerHealth, c.health);
        // A wall without its damage is reported, not silently harmless.
        const bool bareWall = c.parts == Parts::None && std::string(c.tag).rfind("Limite", 0) == 0;
        EXPECT_EQ(Log::contains("other: LandscapeCollisionLimites is not set"), bareWall);
        EXPECT_EQ(mov->colisionMuro, c.pushed);
        if (c.pushed) {
            EXPECT_FLOAT_EQ(mov->XChange, c.x);
            EXPECT_FLOAT_EQ(mov->ZChange, c.z);
        }
    }
}

TEST_F(LandscapeKnockbackTest, AWallTouchedInPlayShovesTheShipAwayAndHurtsIt) {
    load("LimiteSupAsteroide", Parts::Wall);
    other->transform().setLocalScale({1, 1, 1});
    other->getComponent<BoxCollider>()->size = {40, 2, 1};
    other->transform().setPosition({0, 0, 5.5f});
    ship->transform().setPosition({0, 0, 4.6f}); // the ship's box reaches 1.25 up: it overlaps the wall
    frames(2);
    EXPECT_FLOAT_EQ(life->PlayerHealth, 4.5f);
    EXPECT_TRUE(mov->colisionMuro);
    EXPECT_FLOAT_EQ(mov->ZChange, 4.6f - 2); // below the wall's centre: shoved down
    runSeconds(0.5f);
    EXPECT_FALSE(mov->colisionMuro);
    EXPECT_LT(ship->transform().position().z, 4.6f - 1);
}
