// The hit rules of every shot by the tag of what it touches, bursting and the muzzle flash.
#include "engine/presentation/TrailRenderer.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/PoolHelpers.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/enemies/AllyLaserCollisionController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/enemies/EnemyLaserCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/LandscapeEnemyLaserCollisionController.h"
#include "game/enemies/PlayerLaserCollisionController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/PlayerLifeController.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

namespace {
// These effects have a pool marker but no timer, so they stay active once spawned. Tests therefore
// compare counts before and after, not totals, wherever earlier effects may still be around.
void buildFx(GameObject& root) { root.addComponent<FPPoolID>(); }
const Template kMuzzle{"TestShotMuzzle", &buildFx};
const Template kBurst{"TestShotBurst", &buildFx};

// Gives the shot types the same box, power and effects, so differences between them come from the
// hit component and the tag. Hit must offer laserPower, muzzleFire and explosion. The power of 1
// is what takes an enemy from 3 to 2.
template <class Hit>
void buildShot(GameObject& root, const char* tag) {
    root.tag = tag;
    root.addComponent<FPPoolID>();
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.3f, 1.4f, 0.8f};
    auto& hit = root.addComponent<Hit>();
    hit.laserPower = 1;
    hit.muzzleFire = &kMuzzle;
    hit.explosion = &kBurst;
}
const Template kPlayerShot{"TestPlayerShot", [](GameObject& r) {
                               buildShot<PlayerLaserCollisionController>(r, "DisparoJugador");
                               r.addComponent<TrailRenderer>();
                           }};
const Template kAllyShot{"TestAllyShot", [](GameObject& r) { buildShot<AllyLaserCollisionController>(r, "DisparoAliado"); }};
const Template kEnemyShot{"TestEnemyShot", [](GameObject& r) { buildShot<EnemyLaserCollisionController>(r, "EnemyShoot"); }};
const Template kLandscapeShot{"TestLandscapeShot", [](GameObject& r) {
                                  buildShot<LandscapeEnemyLaserCollisionController>(r, "EnemyShoot");
                              }};

// Matches by part of the name and counts active copies only, so those waiting in the pool are left
// out.
int activeCopies(const Template& t) {
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    int n = 0;
    for (GameObject* g : live) n += g->activeInHierarchy() && g->nameContains(t.name());
    return n;
}

// Chooses the life component a target carries. None leaves just the tag and the collider, which
// shows that a shot copes with a tagged object that has no life to hurt.
enum class Life { None, Enemy, Player, LandscapePlayer, Ally };
} // namespace

// Loads a scene holding nothing but a pool. Most tests take a shot from it, build a target and
// call onTriggerEnter themselves, so a hit rule is tested without depending on physics; the test
// with two meeting shots leaves the contact to the engine.
class ProjectileHitsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    }
    // A target far from the shot, so that only the direct call touches it.
    GameObject& target(const std::string& tag, Life life) {
        GameObject& g = SceneManager::activeScene()->create("target");
        g.tag = tag;
        g.transform().setPosition({0, 5, 20});
        g.addComponent<BoxCollider>().isTrigger = true;
        if (life == Life::Enemy) {
            auto& e = g.addComponent<EnemyLifeController>();
            e.originalEnemyHealth = 3;
            e.puntosPorDestruir = 10;
        } else if (life == Life::Player) {
            // Without zeroing tempInvencible, the ship's invulnerable time could swallow the hit
            // that the table expects to cost a point.
            g.addComponent<PlayerLifeController>().tempInvencible = 0;
        } else if (life == Life::LandscapePlayer) {
            g.addComponent<LandscapePlayerLifeController>();
        } else if (life == Life::Ally) {
            g.addComponent<AllyLifeController>().AllyHealth = 4;
        }
        Runtime::get().onHierarchyActiveChanged(g);
        return g;
    }
};

TEST_F(ProjectileHitsTest, EveryShotByTheTagItTouches) {
    struct Case {
        const Template* shot;
        const char* tag;
        Life life;
        bool bursts;
        // An ally starts at 4. For Life::None the number is never read, as there is no component
        // to compare it with.
        float healthAfter; // the target's health (enemy 3, ship 5) after the hit
    };
    // The same tag can mean different things to different shots. On "Player" the hero's own shot
    // flies on, an ally's bursts but leaves health at 5, and an enemy's bursts and takes it to 4.
    // A landscape enemy shot passes "EnemyShip" without harm, where the portrait one takes it from
    // 3 to 2.
    const Case cases[] = {
        // Player shots.
        {&kPlayerShot, "EnemyShip", Life::Enemy, true, 2},
        {&kPlayerShot, "EnemySeparator", Life::Enemy, true, 2},
        {&kPlayerShot, "EnemyAsteroid", Life::Enemy, true, 3}, // hit effect only
        {&kPlayerShot, "EnemyFinalBossSnake", Life::Enemy, true, 3},
        {&kPlayerShot, "EnemyRipperFinalBoss", Life::Enemy, true, 3},
        {&kPlayerShot, "EnemyShoot", Life::None, true, 0}, // both shots burst
        {&kPlayerShot, "Ally", Life::None, true, 0},
        {&kPlayerShot, "Player", Life::Player, false, 5},
        {&kPlayerShot, "DisparoAliado", Life::None, false, 0},
        {&kPlayerShot, "limiteEscenario", Life::None, false, 0},
        // Ally shots.
        {&kAllyShot, "EnemyShip", Life::Enemy, true, 2},
        {&kAllyShot, "EnemyAsteroid", Life::Enemy, true, 3},
        {&kAllyShot, "EnemyShoot", Life::None, true, 0},
        {&kAllyShot, "Player", Life::Player, true, 5},
        {&kAllyShot, "Ally", Life::None, false, 0},
        {&kAllyShot, "DisparoJugador", Life::None, false, 0},
        // Portrait enemy shots.
        {&kEnemyShot, "Player", Life::Player, true, 4},
        {&kEnemyShot, "Player", Life::None, true, 0},
        {&kEnemyShot, "Ally", Life::None, true, 0},
        {&kEnemyShot, "Ally", Life::Ally, true, 3},
        {&kEnemyShot, "EnemyShip", Life::Enemy, true, 2}, // enemies hurt each other
        {&kEnemyShot, "EnemyAsteroid", Life::Enemy, true, 3},
        {&kEnemyShot, "Enemy", Life::None, true, 0},
        {&kEnemyShot, "EnemyShoot", Life::None, true, 0},
        {&kEnemyShot, "DisparoJugador", Life::None, true, 0},
        {&kEnemyShot, "DisparoAliado", Life::None, false, 0}, // the ally's shot bursts, this one flies on
        {&kEnemyShot, "limiteEscenario", Life::None, false, 0},
        // Landscape enemy shots.
        {&kLandscapeShot, "Player", Life::LandscapePlayer, true, 4},
        {&kLandscapeShot, "LimiteSupAsteroide", Life::None, true, 0},
        {&kLandscapeShot, "EnemyShip", Life::Enemy, false, 3},
        {&kLandscapeShot, "DisparoJugador", Life::None, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot->name() + " on " + c.tag);
        GameController::puntuacionJugador = 0;
        GameObject* shot = spawnFromPool(*c.shot, {0, 5, 0}, Quaternion::identity());
        ASSERT_NE(shot, nullptr);
        GameObject& other = target(c.tag, c.life);
        frame();
        // Bursts from earlier cases are still active, so the count is taken just before the
        // contact and only the difference is checked.
        int bursts = activeCopies(kBurst);
        Collider& col = *other.getComponent<Collider>();
        // The contact goes to each component in turn, so the loop need not know which hit class
        // this shot carries.
        for (auto& comp : shot->components()) comp->onTriggerEnter(col);

        // A burst is seen in two ways: the shot has been switched off and exactly one new burst
        // effect is active.
        EXPECT_EQ(!shot->activeSelf(), c.bursts);
        EXPECT_EQ(activeCopies(kBurst) - bursts, c.bursts ? 1 : 0);
        if (auto* e = other.getComponent<EnemyLifeController>()) {
            EXPECT_FLOAT_EQ(e->enemyHealth, c.healthAfter);
        }
        if (auto* p = other.getComponent<PlayerLifeController>()) {
            EXPECT_FLOAT_EQ(p->PlayerHealth, c.healthAfter);
        }
        if (auto* p = other.getComponent<LandscapePlayerLifeController>()) {
            EXPECT_FLOAT_EQ(p->PlayerHealth, c.healthAfter);
        }
        if (auto* a = other.getComponent<AllyLifeController>()) {
            EXPECT_FLOAT_EQ(a->AllyHealth, c.healthAfter);
        }
        // A shot that flew on is put back by hand. Left in play, it would sit at the very spot
        // where the next case spawns its own, and the two could hit each other.
        if (shot->activeSelf()) returnToPool(*shot);
        Runtime::get().destroy(other);
        frame();
    }
}

// The hit costs the wingman all 4 points on "Original" once finIntroEscena is set; while flying
// in, or on "Normal", it costs the usual one and leaves 3.
TEST_F(ProjectileHitsTest, OnOriginalAnyEnemyShotSendsAWingmanHomeOnceItHasTakenPost) {
    struct Case {
        const char* difficulty;
        bool onPost;
        float healthAfter;
    };
    const Case cases[] = {{"Original", true, 0}, {"Original", false, 3}, {"Normal", true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + (c.onPost ? " on post" : " flying in"));
        QelNewGameMenuController::dificultadActual = c.difficulty;
        GameObject* shot = spawnFromPool(kEnemyShot, {0, 5, 0}, Quaternion::identity());
        GameObject& ally = target("Ally", Life::Ally);
        ally.addComponent<AllyMovementController>().finIntroEscena = c.onPost;
        frame();
        // Set again because the movement component has run for a frame and may have changed the
        // flag, while the case needs a known value at the moment of contact.
        ally.getComponent<AllyMovementController>()->finIntroEscena = c.onPost;
        for (auto& comp : shot->components()) comp->onTriggerEnter(*ally.getComponent<Collider>());
        EXPECT_FLOAT_EQ(ally.getComponent<AllyLifeController>()->AllyHealth, c.healthAfter);
        if (shot->activeSelf()) returnToPool(*shot);
        Runtime::get().destroy(ally);
        frame();
    }
    QelNewGameMenuController::dificultadActual = "Normal";
}

TEST_F(ProjectileHitsTest, OnlyTheHerosAndAlliesKillsScore) {
    const Template* shots[] = {&kPlayerShot, &kAllyShot, &kEnemyShot};
    // Runs parallel to shots: the enemy's shot kills as well but earns nothing. The 10 is the
    // target's plain worth, which "Original" would double.
    const int scores[] = {10, 10, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(shots[i]->name());
        GameController::puntuacionJugador = 0;
        GameObject* shot = spawnFromPool(*shots[i], {0, 5, 0}, Quaternion::identity());
        GameObject& other = target("EnemyShip", Life::Enemy);
        frame();
        // One point left means that a single hit of power 1 kills. It is set after the frame so
        // that the target's own start-up cannot overwrite it.
        other.getComponent<EnemyLifeController>()->enemyHealth = 1;
        // The kill destroys the target at once outside a frame: stop at it, as contact delivery would.
        Ref<GameObject> alive = &other;
        Collider& col = *other.getComponent<Collider>();
        for (auto& comp : shot->components())
            if (alive) comp->onTriggerEnter(col);
        EXPECT_EQ(GameController::puntuacionJugador, scores[i]);
        frame();
    }
}

// The boxes are 0.8 deep and their centres 0.2 apart, so they overlap from z -0.2 to 0.4 and the
// engine reports the contact. Two bursts show that neither shot goes without its own.
TEST_F(ProjectileHitsTest, APlayerShotAndAnEnemyShotThatMeetBothBurst) {
    GameObject* mine = spawnFromPool(kPlayerShot, {0, 5, 0}, Quaternion::identity());
    GameObject* theirs = spawnFromPool(kEnemyShot, {0, 5, 0.2f}, Quaternion::identity());
    frames(2);
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_FALSE(theirs->activeSelf());
    EXPECT_EQ(activeCopies(kBurst), 2);
}

TEST_F(ProjectileHitsTest, EachHandOutFlashesAtTheMuzzleAndThePlayerShotDropsItsOldTrail) {
    GameObject* shot = spawnFromPool(kPlayerShot, {1, 5, 2}, Quaternion::identity());
    frames(3);
    int flashes = activeCopies(kMuzzle);
    EXPECT_GE(flashes, 1);
    auto* trail = shot->getComponent<TrailRenderer>();
    // A jump of 4 along z gives the trail points to record; without them, the later check for an
    // empty trail would prove nothing.
    shot->transform().setPosition({1, 5, 6});
    frames(3);
    ASSERT_FALSE(trail->points().empty());

    returnToPool(*shot);
    GameObject* again = spawnFromPool(kPlayerShot, {-2, 5, 0}, Quaternion::identity());
    // The pool must return the very same object, or the empty trail could simply belong to a fresh
    // copy.
    ASSERT_EQ(again, shot);
    // No frame runs between the hand-out and these checks, so the old trail must already be gone
    // and the new flash present when spawnFromPool returns.
    EXPECT_TRUE(trail->points().empty());
    EXPECT_EQ(activeCopies(kMuzzle), flashes + 1);
}
