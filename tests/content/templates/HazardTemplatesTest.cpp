// The hazards as stage 1 uses them: the tags and names the rules test, and a shot meteor bursting from its pool.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/HazardTemplates.h"
#include "game/core/GameController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/AsteroidCollisionController.h"
#include "game/enemies/EnemyCollisionController.h"
#include "game/enemies/EnemyKnockbackCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/MeteorSpawnFragments.h"
#include "game/spawning/PortraitTIMEArrayInstantiator.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <string>

class Stage1HazardsTest : public GameFixture {
protected:
    // Content is registered before the scene loads, and one frame runs so that the tests see the
    // stage already started.
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
        frame();
    }
    // Returns a copy of the wave's template list, or an empty one when no object has that name. A
    // named object must carry the instantiator, because the component is dereferenced unchecked.
    static std::vector<const Template*> wave(const char* name) {
        GameObject* g = Runtime::get().find(name);
        return g ? g->getComponent<PortraitTIMEArrayInstantiator>()->availableObjects : std::vector<const Template*>{};
    }
};

TEST_F(Stage1HazardsTest, TagsNamesAndScalesAreWhatTheRulesRead) {
    struct Case {
        const Template* t;
        const char* tag;
        // Each flag says whether the matching collision or fragment component must be present;
        // false means it must be absent, so an extra component fails too.
        bool asteroid, meteor, body, knock;
    };
    // The rocks use their own collision component instead of the general one, the separator has
    // none of the four, and the ship and tank pair the general one with knockback.
    const Case cases[] = {
        {&Asteroid, "EnemyAsteroid", true, false, false, false},
        {&BIGAsteroid, "EnemyAsteroid", true, false, false, false},
        {&Meteor, "Enemy", false, true, true, false},
        {&FragA, "EnemyFragment", false, false, true, false},
        {&FragB, "EnemyFragment", false, false, true, false},
        {&Separator, "EnemySeparator", false, false, false, false},
        {&EnemyShipA, "EnemyShip", false, false, true, true},
        {&SpecialTank, "SpecialEnemy", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->name());
        // The prototype itself is inspected, so nothing is spawned.
        GameObject& p = c.t->prototype();
        EXPECT_EQ(p.tag, c.tag);
        EXPECT_NE(p.getComponent<EnemyLifeController>(), nullptr);
        EXPECT_EQ(p.getComponent<AsteroidCollisionController>() != nullptr, c.asteroid);
        EXPECT_EQ(p.getComponent<MeteorSpawnFragments>() != nullptr, c.meteor);
        EXPECT_EQ(p.getComponent<EnemyCollisionController>() != nullptr, c.body);
        EXPECT_EQ(p.getComponent<EnemyKnockbackCollisionController>() != nullptr, c.knock);
    }
    // Names matter beside tags: the big rock shares its tag with the small one and is told apart
    // by this substring, and the tank must not match a test for ordinary ships.
    EXPECT_TRUE(BIGAsteroid.prototype().nameContains("BIGAsteroid"));
    EXPECT_FALSE(SpecialTank.prototype().nameContains("EnemyShip"));
    Vector3 s = Separator.prototype().transform().localScale();
    EXPECT_GT(s.z, 5 * s.x); // the knock sides read the scale: the bar is long in z
}

TEST_F(Stage1HazardsTest, WavesCarryTheHazardsAndTheirPoolsAreBuiltBeforePlay) {
    // Rocks come first on their own, then meteors, the separator and the tank join the ships.
    struct Case {
        const char* wave;
        const Template* kind;
    };
    // These are required entries, not full lists: a wave may hold further kinds without failing.
    const Case cases[] = {
        {"W2", &Asteroid}, {"W2", &BIGAsteroid}, {"W3", &Meteor},      {"W4", &Separator},
        {"W5", &Meteor},   {"W5", &Asteroid},    {"W5", &SpecialTank}, {"W6", &Asteroid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wave) + " " + c.kind->name());
        std::vector<const Template*> kinds = wave(c.wave);
        // Templates are compared by address, so the wave must point at this very template object.
        // An unknown wave gives an empty list and fails here.
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), c.kind), kinds.end());
    }
    // An empty list would pass this loop unchecked, but the W2 rows above have already required
    // both rocks.
    for (const Template* t : wave("W2")) EXPECT_TRUE(t->prototype().compareTag("EnemyAsteroid")) << t->name();
    // The fragments are included although no row above lists them in a wave, because a bursting
    // meteor draws on their pools.
    for (const Template* t : {&Asteroid, &BIGAsteroid, &Meteor, &FragA, &FragB, &Separator}) {
        SCOPED_TRACE(t->name());
        ObjectPool* pool = PoolManager::instance()->find(*t);
        ASSERT_NE(pool, nullptr);
        // Free objects must be waiting already, not merely a pool that exists.
        EXPECT_GT(pool->freeCount(), 0);
    }
}

TEST_F(Stage1HazardsTest, AShotMeteorBurstsIntoPooledFragmentsAndScores) {
    // Free and total counts are both taken before the shot: the first shows how many fragments
    // leave, the second whether the pools had to grow.
    const int fragsFree = Pool::get(FragA)->freeCount() + Pool::get(FragB)->freeCount();
    const int fragsBuilt = Pool::get(FragA)->size() + Pool::get(FragB)->size();
    const int score = GameController::puntuacionJugador;
    GameObject* m = spawnFromPool(Meteor, {0, 5, 6}, Quaternion::identity());
    frame();
    // No frame runs after this call, so the burst, the score and the switching off must all happen
    // within it.
    m->getComponent<EnemyLifeController>()->GetDamage(3, true);
    // The drop in free fragments over both pools is the number in play: 20 free before and 18
    // after would mean 2. The mix of the two kinds is left open.
    const int out = fragsFree - (Pool::get(FragA)->freeCount() + Pool::get(FragB)->freeCount());
    EXPECT_GE(out, 2);
    EXPECT_LE(out, 3);
    // A pool that grew would raise this total.
    EXPECT_EQ(Pool::get(FragA)->size() + Pool::get(FragB)->size(), fragsBuilt); // nothing new was built
    EXPECT_EQ(GameController::puntuacionJugador, score + 150);
    // The pointer is still readable after the kill because the pooled meteor is deactivated, not
    // destroyed.
    EXPECT_FALSE(m->activeSelf());
}
