// Contacts from current transforms: enter/exit per pair, silent removal, delivery while handlers
// deactivate things, layer matrix, same-root pairs, the prism geometry; ray casts.
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
std::vector<std::string> journal;

// Writes every contact callback of its object to the journal; optional actions run on enter/exit.
struct Recorder : Component {
    std::function<void(Collider&)> enterAction, exitAction;
    void onTriggerEnter(Collider& o) override {
        journal.push_back(gameObject().name + " enter " + o.gameObject().name);
        if (enterAction) enterAction(o);
    }
    void onTriggerExit(Collider& o) override {
        journal.push_back(gameObject().name + " exit " + o.gameObject().name);
        if (exitAction) exitAction(o);
    }
    void onCollisionEnter(Collider& o) override { journal.push_back(gameObject().name + " collide " + o.gameObject().name); }
};

// A second receiver on the same object, to see whether later components still get a callback.
struct Second : Component {
    void onTriggerEnter(Collider& o) override { journal.push_back(gameObject().name + " second " + o.gameObject().name); }
};

// Runs its action once, from inside a physics step.
struct Doer : Component {
    std::function<void()> action;
    void onPhysicsStep() override {
        if (auto a = std::move(action)) {
            action = nullptr;
            a();
        }
    }
};

const Template shotTemplate{"PhysicsShot", [](GameObject& root) {
                                root.addComponent<SphereCollider>().isTrigger = true;
                                root.addComponent<Recorder>();
                            }};

using Journal = std::vector<std::string>;
} // namespace

class PhysicsTest : public EngineFixture {
public:
    Scene* scene = nullptr;
    PhysicsWorld& world = PhysicsWorld::get();

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        world.resetLayerCollisions();
        scene = &loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    }
    void TearDown() override {
        world.resetLayerCollisions();
        EngineFixture::TearDown();
    }

public:

    GameObject& make(const std::string& name, Vector3 pos) {
        GameObject& g = scene->create(name);
        g.transform().setPosition(pos);
        g.addComponent<Recorder>();
        Runtime::get().onHierarchyActiveChanged(g);
        return g;
    }
    GameObject& box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = true) {
        GameObject& g = make(name, pos);
        auto& c = g.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return g;
    }
    GameObject& sphere(const std::string& name, Vector3 pos, float r = 0.5f, bool trigger = true) {
        GameObject& g = make(name, pos);
        auto& c = g.addComponent<SphereCollider>();
        c.radius = r;
        c.isTrigger = trigger;
        return g;
    }
    // Exactly one physics step per call.
    void step() { FrameLoop::tick(Time::fixedDeltaTime); }
    Journal take() {
        Journal j;
        j.swap(journal);
        return j;
    }
    // For checks where the order between the two parties of an event is not the point.
    Journal takeSorted() {
        Journal j = take();
        std::sort(j.begin(), j.end());
        return j;
    }
    GameObject& turnedBox(Vector3 size, Vector3 euler) {
        GameObject& a = box("a", {0, 5, 0}, size);
        a.transform().setEulerAngles(euler);
        return a;
    }
    static Recorder& rec(GameObject& g) { return *g.getComponent<Recorder>(); }
};

TEST_F(PhysicsTest, PairKindsGiveEnterToBothPartiesAndExitOnlyWhenMovedApart) {
    struct Case {
        bool aTrigger, bTrigger;
        const char* enterWord;
        bool exits;
    } cases[] = {{true, true, "enter", true}, {true, false, "enter", true}, {false, true, "enter", true},
                 {false, false, "collide", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.aTrigger ? "trigger" : "solid") + "-" + (c.bTrigger ? "trigger" : "solid"));
        GameObject& a = sphere("a", {10, 5, 0}, 0.5f, c.aTrigger);
        GameObject& b = box("b", {0, 5, 0}, {2, 1, 2}, c.bTrigger);
        step();
        EXPECT_TRUE(take().empty());

        a.transform().setPosition({1.2f, 5, 0}); // the sphere reaches 0.3 past the box's edge at 1
        step();
        std::string w = c.enterWord;
        EXPECT_EQ(takeSorted(), (Journal{"a " + w + " b", "b " + w + " a"}));
        step();
        a.transform().setPosition({0.5f, 5, 0.5f});
        step();
        EXPECT_TRUE(take().empty()) << "staying inside is not a new contact";
        EXPECT_EQ(world.pairCount(), 1u);

        a.transform().setPosition({1.6f, 5, 0});
        step();
        EXPECT_EQ(takeSorted(), c.exits ? (Journal{"a exit b", "b exit a"}) : Journal{});
        EXPECT_EQ(world.pairCount(), 0u);

        a.transform().setPosition({0, 5, 0});
        step();
        EXPECT_EQ(takeSorted(), (Journal{"a " + w + " b", "b " + w + " a"})) << "a second contact enters again";
        destroy(a);
        destroy(b);
        step();
        take();
    }
}

TEST_F(PhysicsTest, LeavingPlayWithoutMovingReportsNoExit) {
    struct Way {
        const char* name;
        void (*leave)(GameObject& shot);
    } ways[] = {
        {"deactivate", [](GameObject& s) { s.setActive(false); }},
        {"destroy object", [](GameObject& s) { destroy(s); }},
        {"disable collider", [](GameObject& s) { s.getComponent<Collider>()->setEnabled(false); }},
        {"destroy collider", [](GameObject& s) { destroy(*s.getComponent<Collider>()); }},
        {"return to pool", [](GameObject& s) { Pool::get(shotTemplate)->giveBack(s); }},
        {"deactivate parent", [](GameObject& s) { s.transform().parent()->gameObject().setActive(false); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        GameObject& volume = box("volume", {0, 5, 0}, {20, 2, 20});
        GameObject& holder = make("holder", {50, 0, 50});
        Ref<GameObject> shot = Pool::get(shotTemplate)->handOut({1, 5, 1}, Quaternion::identity());
        shot->name = "shot";
        if (std::string(way.name) == "deactivate parent") shot->transform().setParent(&holder.transform());
        step();
        EXPECT_EQ(takeSorted(), (Journal{"shot enter volume", "volume enter shot"}));

        // Left from inside a step of a frame that runs two: the second step sees it gone too.
        volume.addComponent<Doer>().action = [&] { way.leave(*shot); };
        FrameLoop::tick(2 * Time::fixedDeltaTime);
        step();
        EXPECT_TRUE(take().empty());
        EXPECT_EQ(world.pairCount(), 0u);
        EXPECT_EQ(world.colliderCount(), 1u);
        if (shot) destroy(*shot); // the next way starts with a fresh copy
        destroy(volume);
        destroy(holder);
    }
}

TEST_F(PhysicsTest, PooledShotReHandedOutGetsNoStalePairAndEntersAgainWhereItLands) {
    box("left", {-10, 5, 0}, {2, 2, 2});
    box("right", {10, 5, 0}, {2, 2, 2});
    ObjectPool& pool = *Pool::get(shotTemplate);
    GameObject* shot = pool.handOut({-10, 5, 0}, Quaternion::identity());
    shot->name = "shot";
    step();
    EXPECT_EQ(takeSorted(), (Journal{"left enter shot", "shot enter left"}));

    // Back and out again in one frame, far from the old place: no exit for the old place.
    pool.giveBack(*shot);
    ASSERT_EQ(pool.handOut({0, 5, 30}, Quaternion::identity()), shot);
    step();
    step();
    EXPECT_TRUE(take().empty());

    // Out again onto another collider: a fresh enter there.
    pool.giveBack(*shot);
    pool.handOut({10, 5, 0}, Quaternion::identity());
    step();
    EXPECT_EQ(takeSorted(), (Journal{"right enter shot", "shot enter right"}));

    // Back and out at the very same place: a new life, so a new enter and still no exit.
    pool.giveBack(*shot);
    pool.handOut({10, 5, 0}, Quaternion::identity());
    step();
    EXPECT_EQ(takeSorted(), (Journal{"right enter shot", "shot enter right"}));
    EXPECT_EQ(world.pairCount(), 1u);

    // Toggled off and on, or cycled through the pool, many times between two steps: the table
    // stays as it was, no exit is heard and the last life enters once.
    size_t slots = world.slotCount();
    Collider& c = *shot->getComponent<Collider>();
    for (int i = 0; i < 50; ++i) {
        c.setEnabled(false);
        c.setEnabled(true);
        pool.giveBack(*shot);
        pool.handOut({10, 5, 0}, Quaternion::identity());
    }
    step();
    EXPECT_EQ(takeSorted(), (Journal{"right enter shot", "shot enter right"}));
    EXPECT_EQ(world.colliderCount(), 3u);
    EXPECT_EQ(world.pairCount(), 1u);
    EXPECT_EQ(world.slotCount(), slots);
}

TEST_F(PhysicsTest, ShotThatBurstsOnOneTargetDoesNotReachASecondInTheSameStep) {
    // The shot sits on two enemies; its first enter sends it back to the pool.
    GameObject& e1 = box("e1", {-0.6f, 5, 0}, {1, 1, 1});
    GameObject& e2 = box("e2", {0.6f, 5, 0}, {1, 1, 1});
    e1.addComponent<Second>();
    e2.addComponent<Second>();
    ObjectPool& pool = *Pool::get(shotTemplate);
    GameObject* shot = pool.handOut({0, 5, 0}, Quaternion::identity());
    shot->name = "shot";
    shot->addComponent<Second>();
    rec(*shot).enterAction = [&](Collider&) { pool.giveBack(*shot); };
    step();
    Journal j = take();
    // One event reached both of its parties; the shot's later component and the other enemy got nothing.
    auto hit = std::find_if(j.begin(), j.end(), [](const std::string& l) { return l.rfind("shot enter ", 0) == 0; });
    ASSERT_NE(hit, j.end());
    std::string target = hit->substr(11);
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (Journal{target + " enter shot", target + " second shot", "shot enter " + target}));
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(world.pairCount(), 0u);
    (void)e1;
    (void)e2;
}

TEST_F(PhysicsTest, HandlersMayDestroyEitherPartyMidDelivery) {
    // Without a pool both shots destroy themselves, and both still burst on each other.
    GameObject& p = sphere("p", {0, 5, 0});
    GameObject& q = sphere("q", {0.5f, 5, 0});
    int pHits = 0, qHits = 0;
    rec(p).enterAction = [&](Collider& o) {
        EXPECT_EQ(o.gameObject().name, "q");
        ++pHits;
        destroy(p);
    };
    rec(q).enterAction = [&](Collider& o) {
        EXPECT_EQ(o.gameObject().name, "p"); // readable although it was just destroyed
        ++qHits;
        destroy(q);
    };
    step();
    EXPECT_EQ(pHits, 1);
    EXPECT_EQ(qHits, 1);

    // A handler destroying the other party: the victim hears nothing.
    GameObject& hunter = sphere("hunter", {20, 5, 0});
    GameObject& victim = sphere("victim", {20.5f, 5, 0});
    victim.addComponent<Second>();
    rec(hunter).enterAction = [&](Collider& o) { destroy(o.gameObject()); };
    take();
    step();
    Journal j = take();
    auto kill = std::find(j.begin(), j.end(), "hunter enter victim");
    ASSERT_NE(kill, j.end());
    for (auto it = kill + 1; it != j.end(); ++it) EXPECT_NE(it->rfind("victim", 0), 0u) << *it;
    step();
    EXPECT_TRUE(take().empty());

    // A step run outside any frame deletes destroyed objects at once: delivery stops at what is gone.
    GameObject& x = sphere("x", {40, 5, 0});
    GameObject& y = sphere("y", {40.5f, 5, 0});
    y.addComponent<Second>();
    // Whichever party hears it first ends both.
    auto endBoth = [](Collider& o) {
        GameObject& self = o.gameObject().name == "x" ? *Runtime::get().find("y") : *Runtime::get().find("x");
        destroy(o.gameObject());
        destroy(self);
    };
    rec(x).enterAction = endBoth;
    rec(y).enterAction = endBoth;
    take();
    Runtime::get().runPendingStarts();
    world.step();
    j = take();
    EXPECT_LE(j.size(), 3u);
    EXPECT_EQ(world.colliderCount(), 1u); // only the hunter is left
}

TEST_F(PhysicsTest, LayerMatrixFiltersPairs) {
    GameObject& a = sphere("a", {0, 5, 0});
    GameObject& b = sphere("b", {0.5f, 5, 0});
    a.layer = 8;
    b.layer = 9;
    Physics::ignoreLayerCollision(8, 9);
    EXPECT_FALSE(world.layersCollide(9, 8));
    step();
    EXPECT_TRUE(take().empty());

    Physics::ignoreLayerCollision(8, 9, false);
    step();
    EXPECT_EQ(takeSorted(), (Journal{"a enter b", "b enter a"}));

    // Moving one object onto an ignored layer ends the pair like moving it away.
    world.setLayerCollision(9, 9, false);
    a.layer = 9;
    step();
    EXPECT_EQ(takeSorted(), (Journal{"a exit b", "b exit a"}));

    world.setLayerCollision(40, 1, false);
    EXPECT_TRUE(Log::contains("Layer collision between 40 and 1 ignored: layers run from 0 to 31"));
}

TEST_F(PhysicsTest, CollidersOfOneHierarchyIgnoreEachOtherAndReceiversAreTheColliderObject) {
    GameObject& ship = sphere("ship", {0, 5, 0}, 1.0f);
    GameObject& wing = scene->create("wing");
    wing.transform().setParent(&ship.transform(), false);
    wing.addComponent<Recorder>();
    wing.addComponent<SphereCollider>().isTrigger = true;
    GameObject& grandChild = scene->create("tip");
    grandChild.transform().setParent(&wing.transform(), false);
    grandChild.addComponent<SphereCollider>().isTrigger = true;
    step();
    EXPECT_TRUE(take().empty());

    // A stranger touching only the wing: the wing's object hears it, its parent does not.
    ship.transform().setPosition({0, 5, 0});
    wing.transform().setLocalPosition({3, 0, 0});
    grandChild.transform().setLocalPosition({0, 0, 0.5f});
    sphere("rock", {4, 5, 0}, 0.7f);
    step();
    EXPECT_EQ(takeSorted(), (Journal{"rock enter tip", "rock enter wing", "wing enter rock"}));

    // Detached, the wing becomes its own root and touches the ship.
    wing.transform().setParent(nullptr);
    wing.transform().setPosition({1.2f, 5, 0});
    step();
    Journal j = take();
    EXPECT_NE(std::find(j.begin(), j.end(), "ship enter wing"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "wing enter ship"), j.end());
}

TEST_F(PhysicsTest, PrismGeometry) {
    struct Case {
        const char* name;
        void (*build)(PhysicsTest& t);
        bool touching;
    };
    Case cases[] = {
        // Yaw 45 turns local x toward (+x, -z): a 6 x 1 box reaches (2, -2) but neither (2, 2) nor (2.5, 0).
        {"turned box reaches along its axis",
         [](PhysicsTest& t) { t.turnedBox({6, 1, 1}, {0, 45, 0}); t.sphere("b", {2, 5, -2}, 0.1f); }, true},
        {"turned box is thin across",
         [](PhysicsTest& t) { t.turnedBox({6, 1, 1}, {0, 45, 0}); t.sphere("b", {2, 5, 2}, 0.1f); }, false},
        {"turned box leaves its old extent",
         [](PhysicsTest& t) { t.turnedBox({6, 1, 1}, {0, 45, 0}); t.sphere("b", {2.5f, 5, 0}, 0.1f); }, false},
        // Rolled 90 degrees, a flat wide box stands on its edge: its shadow is thin and it is tall.
        {"rolled box casts a thin shadow",
         [](PhysicsTest& t) { t.turnedBox({6, 0.2f, 1}, {0, 0, 90}); t.sphere("b", {1.5f, 5, 0}, 0.1f); }, false},
        {"rolled box is tall",
         [](PhysicsTest& t) { t.turnedBox({6, 0.2f, 1}, {0, 0, 90}); t.sphere("b", {0, 7.8f, 0}, 0.1f); }, true},
        {"parent scale stretches a box",
         [](PhysicsTest& t) {
             GameObject& p = t.make("p", {0, 5, 0});
             p.transform().setLocalScale({4, 1, 1});
             GameObject& a = t.box("a", {0, 0, 0}, {1, 1, 1});
             a.transform().setParent(&p.transform(), false);
             a.transform().setLocalPosition({0, 0, 0});
             t.sphere("b", {1.9f, 5, 0}, 0.1f);
         },
         true},
        // A capsule along x, 4 long with radius 0.5: its segment ends at x = +-1.5.
        {"capsule reaches past its segment with its cap",
         [](PhysicsTest& t) {
             auto& c = t.make("a", {0, 5, 0}).addComponent<CapsuleCollider>();
             c.direction = 0;
             c.height = 4;
             t.sphere("b", {2.05f, 5, 0}, 0.1f);
         },
         true},
        {"capsule is round where a box would have its corner",
         [](PhysicsTest& t) {
             auto& c = t.make("a", {0, 5, 0}).addComponent<CapsuleCollider>();
             c.direction = 0;
             c.height = 4;
             t.sphere("b", {1.95f, 5, 0.45f}, 0.1f);
         },
         false},
        {"turned capsule follows its axis",
         [](PhysicsTest& t) {
             GameObject& g = t.make("a", {0, 5, 0});
             g.transform().setEulerAngles({0, 90, 0});
             auto& c = g.addComponent<CapsuleCollider>();
             c.direction = 0;
             c.height = 4;
             t.sphere("b", {0, 5, -1.8f}, 0.1f);
         },
         true},
        {"upright capsule is a tall circle",
         [](PhysicsTest& t) {
             auto& c = t.make("a", {0, 5, 0}).addComponent<CapsuleCollider>();
             c.height = 4;
             t.sphere("b", {0.55f, 6.2f, 0}, 0.1f);
         },
         true},
        {"shots at height 0 pass under a ship at 5",
         [](PhysicsTest& t) { t.turnedBox({2, 1, 2}, {0, 0, 0}); t.sphere("b", {0, 0, 0}, 0.5f); }, false},
        {"a tall volume spans both heights",
         [](PhysicsTest& t) { t.turnedBox({2, 12, 2}, {0, 0, 0}); t.sphere("b", {0, 0, 0}, 0.5f); }, true},
        {"spheres just apart", [](PhysicsTest& t) { t.sphere("a", {0, 5, 0}, 1); t.sphere("b", {1.55f, 5, 0}, 0.5f); },
         false},
        {"scaled sphere",
         [](PhysicsTest& t) {
             t.sphere("a", {0, 5, 0}, 1).transform().setLocalScale({2, 2, 2});
             t.sphere("b", {2.45f, 5, 0}, 0.5f);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build(*this);
        step();
        EXPECT_EQ(world.pairCount(), c.touching ? 1u : 0u);
        std::vector<GameObject*> roots;
        scene->rootObjects(roots);
        for (GameObject* r : roots)
            if (r->name != "pool") destroy(*r);
        step();
        take();
    }
}

TEST_F(PhysicsTest, ShotLeavingTheBoundaryVolumeGetsExactlyOneExit) {
    // The play area's volume returns whatever leaves it, as the boundary component does.
    GameObject& bounds = box("limite", {0, 5, 0}, {20, 4, 30});
    ObjectPool& pool = *Pool::get(shotTemplate);
    int returns = 0;
    rec(bounds).exitAction = [&](Collider& o) {
        ++returns;
        pool.giveBack(o.gameObject());
    };
    struct Mover : Component {
        void onPhysicsStep() override { transform().setPosition(transform().position() + Vector3{0, 0, 0.7f}); }
    };
    GameObject* shot = pool.handOut({2, 5, 0}, Quaternion::identity());
    shot->name = "shot";
    shot->addComponent<Mover>();
    for (int i = 0; i < 60; ++i) step();
    // The volume hears the exit; the shot, returned by it, hears its own only if its turn came first.
    auto exits = [](const Journal& j) { return std::count(j.begin(), j.end(), "limite exit shot"); };
    Journal j = take();
    EXPECT_EQ(exits(j), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "limite enter shot"), 1);
    EXPECT_LE(std::count(j.begin(), j.end(), "shot exit limite"), 1);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(shot->activeSelf());

    // Fired again from inside: one more enter, and the next exit only when it leaves again.
    ASSERT_EQ(pool.handOut({-3, 5, 10}, Quaternion::identity()), shot);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(takeSorted(), (Journal{"limite enter shot", "shot enter limite"}));
    for (int i = 0; i < 60; ++i) step();
    j = take();
    EXPECT_EQ(exits(j), 1);
    EXPECT_EQ(returns, 2);
}

TEST_F(PhysicsTest, UnusableTransformIsLoggedAndLeftOut) {
    GameObject& bad = sphere("bad", {0, 5, 0});
    sphere("good", {0, 5, 0});
    bad.transform().setPosition({std::nanf(""), 5, 0});
    step();
    step();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(Log::count("Collider on 'bad' has a non-finite position or size and is left out of contacts and rays"), 1u);
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast({-5, 5, 0}, {0, 0, 0}, hit));
    EXPECT_TRUE(Log::contains("Ray cast with an unusable origin or direction; nothing is hit"));
}

// ---------------------------------------------------------------- ray casts

TEST_F(PhysicsTest, InPlaneRayFindsTheFirstHitItCanSee) {
    box("near", {5, 5, 0}, {2, 2, 2});
    box("far", {10, 5, 0}, {2, 2, 2});
    GameObject& hidden = box("hidden", {3, 5, 0}, {1, 2, 1});
    hidden.layer = Layers::IgnoreRaycast;
    box("around", {0, 5, 0}, {40, 2, 40}); // the boundary volume holding the origin
    GameObject& low = box("low", {2, 0, 0}, {1, 1, 1}); // at another height
    step();

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "near");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-4f);

    struct Case {
        const char* name;
        Vector3 origin, dir;
        float maxDistance;
        int mask;
        const char* expect; // nullptr: no hit
        float distance;
    } cases[] = {
        {"max distance short of the near box", {0, 5, 0}, {1, 0, 0}, 3.9f, Layers::All, nullptr, 0},
        {"max distance just reaching it", {0, 5, 0}, {1, 0, 0}, 4.0f, Layers::All, "near", 4},
        {"unnormalised direction", {0, 5, 0}, {3, 0, 0}, 1e30f, Layers::All, "near", 4},
        {"layer mask leaving the boxes out", {0, 5, 0}, {1, 0, 0}, 1e30f, 1 << 5, nullptr, 0},
        {"origin inside the near box passes to the far one", {5, 5, 0}, {1, 0, 0}, 1e30f, Layers::All, "far", 4},
        {"backwards nothing but the volume around", {0, 5, 0}, {-1, 0, 0}, 1e30f, Layers::All, nullptr, 0},
        {"at height 0 only the low box", {0, 0, 0}, {1, 0, 0}, 1e30f, Layers::All, "low", 1.5f},
        {"along z onto the far box", {10, 5, -5}, {0, 0, 1}, 1e30f, Layers::All, "far", 4},
        {"from outside the volume it is hit first", {-30, 5, 0}, {1, 0, 0}, 1e30f, Layers::All, "around", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool got = Physics::raycast(c.origin, c.dir, hit, c.maxDistance, c.mask);
        ASSERT_EQ(got, c.expect != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
    (void)low;
}

TEST_F(PhysicsTest, RayMeetsRotatedBoxesSpheresAndCapsulesOnTheirSurface) {
    GameObject& turned = box("turned", {0, 5, 10}, {2, 1, 2});
    turned.transform().setEulerAngles({0, 45, 0});
    sphere("ball", {10, 5, 0}, 1.5f);
    auto& cap = make("cap", {-10, 5, 0}).addComponent<CapsuleCollider>();
    cap.direction = 2;
    cap.height = 6;
    cap.radius = 1;
    step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4f); // onto the diamond's corner
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    ASSERT_TRUE(Physics::raycast({-10, 5, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "cap");
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f); // the end cap reaches z = -3
    ASSERT_TRUE(Physics::raycast({-5, 5, 1}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f); // the capsule's side
}

TEST_F(PhysicsTest, CameraRayPicksTheTopmostColliderUnderThePoint) {
    // A ship at height 5 over a tall floor volume at height 0, under a camera looking straight down.
    GameObject& cam = scene->create("cam");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 30, 0});
    cam.transform().setEulerAngles({90, 0, 0});
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = 16;
    Runtime::get().onHierarchyActiveChanged(cam);
    GameObject& ship = box("ship", {2, 5, 3}, {2, 1, 2});
    ship.tag = "Player";
    box("floor", {0, 0, 0}, {40, 4, 40});
    GameObject& cloak = box("cloak", {2, 9, 3}, {2, 2, 2});
    cloak.layer = Layers::IgnoreRaycast;
    step();

    Vector3 screen = camera.worldToScreenPoint({2.5f, 5, 3.5f});
    Ray ray = camera.screenPointToRay(screen);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(ray, hit, 500));
    EXPECT_EQ(hit.collider->gameObject().tag, "Player");
    EXPECT_NEAR(hit.distance, ray.origin.y - 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);

    // Beside the ship the floor is the top; out of reach, nothing.
    ray = camera.screenPointToRay(camera.worldToScreenPoint({-6, 5, -6}));
    ASSERT_TRUE(Physics::raycast(ray, hit, 500));
    EXPECT_EQ(hit.collider->gameObject().name, "floor");
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    EXPECT_FALSE(Physics::raycast(ray, hit, ray.origin.y - 2.5f));

    // The ship moved during the frame is picked where it is now.
    ship.transform().setPosition({-6, 5, -6});
    ASSERT_TRUE(Physics::raycast(ray, hit, 500));
    EXPECT_EQ(hit.collider->gameObject().name, "ship");

    // Straight up from under everything: the lowest bottom first.
    ASSERT_TRUE(Physics::raycast({-6, -10, -6}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "floor");
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
}
