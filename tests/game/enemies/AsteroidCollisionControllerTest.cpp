// Asteroids: a shot halts drift and tumble for a tenth of a second, asteroids that collide break each other, and the tumble.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/enemies/AsteroidCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/RotadorAsteroides.h"
#include "game/player/Mover.h"

#include <cmath>

namespace {
// Builds a pooled rock with drift, tumble, life and collision handling, and checks how shots,
// other rocks and the pause act on it. Shots are delivered by calling onTriggerEnter with the
// collider of one parked shot, while rocks meet through the physics when a test moves them
// together. A halt shows as Mover and RotadorAsteroides being switched off, and its length is
// counted in frames of a sixtieth of a second.
void rock(GameObject& root) {
    root.tag = "EnemyAsteroid";
    root.addComponent<FPPoolID>();
    root.addComponent<SphereCollider>().isTrigger = true;
    root.addComponent<Mover>().speed = -0.06f;
    auto& life = root.addComponent<EnemyLifeController>();
    life.originalEnemyHealth = 1;
    life.puntosPorDestruir = 50;
    root.addComponent<AsteroidCollisionController>();
    root.addComponent<RotadorAsteroides>();
}
const Template rockT{"TestRock", &rock};
} // namespace

class AsteroidTest : public EnemyFixture {
protected:
    GameObject* shot = nullptr;
    void SetUp() override {
        EnemyFixture::SetUp();
        stage(true, [this](Scene& s) {
            GameObject& g = s.create("shot");
            g.tag = "DisparoJugador";
            g.addComponent<SphereCollider>().isTrigger = true;
            // Parked far from where the rocks appear, so that the physics reports no touch and a
            // hit happens only when a test calls for it.
            g.transform().setPosition({40, 5, 40});
            shot = &g;
        });
    }
    AsteroidCollisionController& spawn(Vector3 at = {0, 5, 0}) {
        GameObject* g = spawnFromPoolForTest(rockT, at);
        frame();
        return *g->getComponent<AsteroidCollisionController>();
    }
    void hit(AsteroidCollisionController& a) { a.onTriggerEnter(*shot->getComponent<Collider>()); }
    // Drift and tumble are separate components, so both have to be on for the rock to count as
    // moving.
    static bool moving(AsteroidCollisionController& a) {
        return a.getComponent<Mover>()->enabled() && a.getComponent<RotadorAsteroides>()->enabled();
    }
};

TEST_F(AsteroidTest, AShotHaltsItForATenthOfASecond) {
    AsteroidCollisionController& a = spawn();
    ASSERT_TRUE(moving(a));
    // Equal to the rock's starting health, so two fresh rocks with 1 health each bring one another
    // to 0.
    EXPECT_FLOAT_EQ(a.danyoColision, 1);
    hit(a);
    EXPECT_FALSE(moving(a));
    const float z = a.transform().position().z;
    frames(5); // 0.083 s
    EXPECT_FALSE(moving(a));
    EXPECT_FLOAT_EQ(a.transform().position().z, z);
    // Seven frames since the hit make 0.117 s, just past the tenth of a second.
    frames(2);
    EXPECT_TRUE(moving(a));
    frames(3);
    EXPECT_LT(a.transform().position().z, z);
    EXPECT_FLOAT_EQ(a.getComponent<EnemyLifeController>()->enemyHealth, 1); // a shot never breaks it
}

TEST_F(AsteroidTest, AStreamOfShotsKeepsItHalted) {
    struct Case {
        int framesApart;
        bool halted;
    };
    // Five frames are 0.083 s, so each shot lands before the halt ends and starts it anew. Nine
    // frames are 0.15 s, which leaves the rock time to move between shots.
    const Case cases[] = {{5, true}, {9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesApart);
        AsteroidCollisionController& a = spawn();
        bool everMoved = false;
        for (int shotNo = 0; shotNo < 8; ++shotNo) {
            hit(a);
            for (int f = 0; f < c.framesApart; ++f) {
                frame();
                everMoved = everMoved || moving(a);
            }
        }
        EXPECT_EQ(!everMoved, c.halted);
        // Given back before the next case spawns at the same spot; two active rocks there would
        // break each other.
        Pool::get(rockT)->giveBack(a.gameObject());
    }
}

TEST_F(AsteroidTest, PausedItStaysHalted) {
    AsteroidCollisionController& a = spawn();
    hit(a);
    PauseMenuController::pauseMenuEnabled = true;
    // Half a second, five times the halt, so the count must stand still during the pause. The 8
    // frames after it, 0.133 s, are enough to finish it.
    frames(30);
    EXPECT_FALSE(moving(a));
    PauseMenuController::pauseMenuEnabled = false;
    frames(8);
    EXPECT_TRUE(moving(a));
}

TEST_F(AsteroidTest, TwoAsteroidsThatTouchBreakEachOtherForScore) {
    // The two start 40 apart so that they do not touch during the frames spawn runs.
    spawn({-20, 5, 0});
    AsteroidCollisionController& b = spawn({20, 5, 0});
    std::vector<GameObject*> rocks;
    Runtime::get().findAllWithTag("EnemyAsteroid", rocks);
    ASSERT_EQ(rocks.size(), 2u);
    rocks[0]->transform().setPosition({0, 5, 0});
    rocks[1]->transform().setPosition({0.3f, 5, 0});
    frames(2);
    EXPECT_FALSE(rocks[0]->activeSelf());
    EXPECT_FALSE(rocks[1]->activeSelf());
    // Each rock pays its own 50 points, although no shot was involved.
    EXPECT_EQ(GameController::puntuacionJugador, 100);

    // Tougher rocks survive, each down by the other's starting health.
    AsteroidCollisionController& c = spawn({0, 5, 0});
    EXPECT_EQ(&c.gameObject(), &b.gameObject()); // pooled copies come back
    // Raised after spawning, so the collision damage stays at the starting health of 1 and both
    // rocks end at 5 - 1 = 4.
    c.getComponent<EnemyLifeController>()->enemyHealth = 5;
    // Spawned at a distance, so that its health is raised before the two meet.
    AsteroidCollisionController& d = spawn({40, 5, 0});
    d.getComponent<EnemyLifeController>()->enemyHealth = 5;
    d.transform().setPosition({0.3f, 5, 0});
    frames(2);
    EXPECT_FLOAT_EQ(c.getComponent<EnemyLifeController>()->enemyHealth, 4);
    EXPECT_FLOAT_EQ(d.getComponent<EnemyLifeController>()->enemyHealth, 4);
}

TEST_F(AsteroidTest, ItTumblesFromARandomWholeRollAndStopsWhilePaused) {
    AsteroidCollisionController& a = spawn();
    auto* r = a.getComponent<RotadorAsteroides>();
    EXPECT_GE(r->rotacionAsteroide, 0);
    EXPECT_LT(r->rotacionAsteroide, 360);
    EXPECT_FLOAT_EQ(r->rotacionAsteroide, std::floor(r->rotacionAsteroide));

    Quaternion before = a.transform().rotation();
    frames(6);
    EXPECT_FALSE(Quaternion::angle(before, a.transform().rotation()) < 1.0f);
    PauseMenuController::pauseMenuEnabled = true;
    // Measured again after the pause is set, so the turn made before it does not count.
    before = a.transform().rotation();
    frames(6);
    EXPECT_NEAR(Quaternion::angle(before, a.transform().rotation()), 0, 1e-3f);
}
