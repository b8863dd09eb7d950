// A meteor killed by a shot bursts into two or three pooled fragments that fly apart and turn into targets.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/core/PoolHelpers.h"
#include "game/enemies/EnemyCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/FragmentSpawnController.h"
#include "game/enemies/MeteorSpawnFragments.h"
#include "game/enemies/MoverFragmentoMeteoro.h"

#include <algorithm>
#include <set>

namespace {
void fragment(GameObject& root) {
    root.tag = "EnemyFragment";
    root.addComponent<FPPoolID>();
    root.addComponent<SphereCollider>().isTrigger = true;
    auto& mov = root.addComponent<MoverFragmentoMeteoro>();
    // Both speeds start equal: a side lane draws from two thirds of this up to all of it, about
    // 0.033 to 0.05, and the centre lane at most a third either way.
    mov.speedX = mov.originalSpeedX = 0.05f;
    mov.speedZ = -0.06f;
    mov.tiempoNoColisionCompis = 0.5f;
    root.addComponent<FragmentSpawnController>();
    root.addComponent<EnemyLifeController>().originalEnemyHealth = 1;
    root.addComponent<EnemyCollisionController>();
}
// Both templates share one builder and differ in name alone, so the name tells which kind a burst
// chose.
const Template fragA{"FragTestA", &fragment};
const Template fragB{"FragTestB", &fragment};

void meteor(GameObject& root) {
    root.tag = "Enemy";
    root.addComponent<FPPoolID>();
    root.addComponent<SphereCollider>().isTrigger = true;
    // Three points of health make GetDamage(3, ...) a kill in one call, and its second argument
    // then decides whether the meteor bursts.
    root.addComponent<EnemyLifeController>().originalEnemyHealth = 3;
    auto& burst = root.addComponent<MeteorSpawnFragments>();
    // The fragments start from the meteor's own body, which is why the burst test finds them at
    // the x 1 and z 2 where the meteor was handed out.
    burst.posSpawnFrag = &root;
    burst.spawnValuesY = 5;
    burst.fragmentosDeMeteoro = {&fragA, &fragB};
}
const Template meteorT{"MeteorTest", &meteor};

// An enemy body that rams whatever "Enemy" it meets.
void rammer(GameObject& root) {
    // The tag differs from plain "Enemy", and health 5 lets the rammer outlast a ram against a
    // fragment with health 1.
    root.tag = "EnemyShip";
    root.addComponent<FPPoolID>();
    root.addComponent<SphereCollider>().isTrigger = true;
    root.addComponent<EnemyLifeController>().originalEnemyHealth = 5;
    root.addComponent<EnemyCollisionController>();
}
const Template rammerT{"RammerTest", &rammer};
} // namespace

class MeteorTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        stage(true);
    }
    // The returned reference outlives the kill, because a dead meteor is deactivated and goes back
    // to its pool instead of being destroyed. Tests can therefore still read its state afterwards,
    // until the next hand-out reuses the same shell.
    EnemyLifeController& spawnMeteor() {
        GameObject* g = spawnFromPoolForTest(meteorT, {1, 5, 2});
        frame();
        return *g->getComponent<EnemyLifeController>();
    }
    // Collects the active copies of either fragment kind. Copies resting in the pool are inactive
    // and drop out, and "MeteorTest" does not contain "FragTest", so the meteor is not counted.
    static std::vector<GameObject*> fragments() {
        std::vector<GameObject*> all, out;
        Runtime::get().liveObjects(all);
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->nameContains("FragTest")) out.push_back(g);
        return out;
    }
};

TEST_F(MeteorTest, AShotKillBurstsIntoFragmentsThatFlyApartAndBecomeTargets) {
    EnemyLifeController& m = spawnMeteor();
    // True marks the damage as coming from a shot, the kind of kill that bursts; the contact test
    // passes false.
    m.GetDamage(3, true);
    EXPECT_FALSE(m.gameObject().activeSelf());
    std::vector<GameObject*> frags = fragments();
    ASSERT_GE(frags.size(), 2u);
    ASSERT_LE(frags.size(), 3u);
    std::set<int> lanes;
    for (GameObject* f : frags) {
        EXPECT_EQ(f->tag, "EnemyFragment");
        EXPECT_EQ(f->name.substr(0, 9), frags[0]->name.substr(0, 9)); // one kind per burst
        Vector3 p = f->transform().position();
        EXPECT_FLOAT_EQ(p.x, 1);
        EXPECT_FLOAT_EQ(p.z, 2);
        lanes.insert(f->getComponent<MoverFragmentoMeteoro>()->posSalidaMeteoro);
    }
    // Lanes 0 and 1 must be filled whatever the size of the burst, so a third fragment is the only
    // optional one.
    EXPECT_TRUE(lanes.count(0) && lanes.count(1));

    // A body that runs into a new fragment leaves it alone.
    GameObject* ram = spawnFromPoolForTest(rammerT, {30, 5, 0});
    frame();
    auto* ramContact = ram->getComponent<EnemyCollisionController>();
    // The contact is delivered by hand, as the rammer waits at x 30, far from the burst. The
    // fragment still carries "EnemyFragment", so its single point of health must survive.
    ramContact->onTriggerEnter(*frags[0]->getComponent<Collider>());
    EXPECT_FLOAT_EQ(frags[0]->getComponent<EnemyLifeController>()->enemyHealth, 1);

    frames(30); // 0.5 s: the grace time is about to end
    for (GameObject* f : frags) {
        auto* mov = f->getComponent<MoverFragmentoMeteoro>();
        // Side lanes fly off at least 2/3 of full speed each way; the centre lane drifts a third at most.
        const float dx = f->transform().position().x - 1;
        // Both arrays are indexed by lane: 0 is the centre, 1 flies towards positive x and 2
        // towards negative x. A fragment in lane 2, for example, must have moved between -1.3 and
        // -0.5.
        const float low[] = {-0.45f, 0.5f, -1.3f}, high[] = {0.45f, 1.3f, -0.5f};
        EXPECT_GT(dx, low[mov->posSalidaMeteoro]);
        EXPECT_LT(dx, high[mov->posSalidaMeteoro]);
        EXPECT_LT(f->transform().position().z, 2);
    }
    // The rammer's frame, the thirty above and these three make 34 frames, about 0.57 s, which is
    // past the 0.5 s of grace.
    frames(3);
    for (GameObject* f : frags) EXPECT_EQ(f->tag, "Enemy");
    // This is the same call that did nothing earlier; only the fragment's tag has changed, and now
    // the ram kills it.
    ramContact->onTriggerEnter(*frags[0]->getComponent<Collider>());
    EXPECT_FALSE(frags[0]->activeSelf());
}

TEST_F(MeteorTest, BurstsHoldTwoOrThreeFragments) {
    std::set<size_t> sizes;
    // The size of a burst is random, so a dozen fixed seeds give both sizes a chance to appear
    // while each run stays repeatable.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::seed(seed);
        EnemyLifeController& m = spawnMeteor();
        m.GetDamage(3, true);
        std::vector<GameObject*> frags = fragments();
        sizes.insert(frags.size());
        // Fragments left active would be counted again with the next seed's burst.
        for (GameObject* f : frags) returnToPool(*f);
        frame();
    }
    // Comparing whole sets demands that both sizes turn up and that no other size ever does.
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3}));
}

TEST_F(MeteorTest, AContactKillLeavesNoFragmentsAndTheShellComesBackWhole) {
    EnemyLifeController& m = spawnMeteor();
    m.GetDamage(3, false);
    EXPECT_TRUE(fragments().empty());

    EnemyLifeController& again = spawnMeteor();
    again.GetDamage(3, true);
    // The burst switches the shell's collider off. The next hand-out must switch it on again, or
    // the reused meteor could not be hit.
    EXPECT_FALSE(again.getComponent<Collider>()->enabled());
    EnemyLifeController& third = spawnMeteor();
    // The same address proves that the pool reused the burst shell, so the collider check below is
    // about a restored meteor and not a new one.
    EXPECT_EQ(&third, &again);
    EXPECT_TRUE(third.getComponent<Collider>()->enabled());
}

TEST_F(MeteorTest, AnEmptyFragmentListBurstsIntoNothing) {
    EnemyLifeController& m = spawnMeteor();
    // The list is emptied on this copy after its hand-out, so the kill has no template to choose
    // from and must still remove the meteor.
    m.getComponent<MeteorSpawnFragments>()->fragmentosDeMeteoro.clear();
    m.GetDamage(3, true);
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_TRUE(fragments().empty());
}
