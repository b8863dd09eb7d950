// Leaving the boundary: the whole pooled ancestor goes back, or the collider's object is destroyed without a pool.
#include "tests/game/enemies/EnemyFixture.h"

#include "engine/physics/Collider.h"
#include "game/enemies/DestroyByBoundary.h"

namespace {
// A projectile whose only collider sits on a child.
const Template shotT{"ChildColliderShot", [](GameObject& r) {
                         // The pool marker sits on the root and the collider on a child, so the
                         // boundary has to climb from the collider it is told about to the object
                         // that goes back.
                         r.addComponent<FPPoolID>();
                         auto& box = r.createChild("Body").addComponent<SphereCollider>();
                         box.isTrigger = true;
                         box.radius = 0.2f;
                     }};

void addBoundary(Scene& s) {
    GameObject& g = s.create("limiteEscenario");
    g.tag = "limiteEscenario";
    g.layer = Layers::IgnoreRaycast;
    auto& box = g.addComponent<BoxCollider>();
    box.isTrigger = true;
    // With the centre below, the box spans x from -9 to 9, y from -5 to 10 and z from -14 to 16.
    box.size = {18, 15, 30};
    box.center = {0, 2.5f, 1};
    g.addComponent<DestroyByBoundary>();
}
} // namespace

class DestroyByBoundaryTest : public EnemyFixture {};

TEST_F(DestroyByBoundaryTest, LeavingTheBoundaryReturnsTheWholePooledAncestor) {
    stage(true, &addBoundary);
    GameObject* shot = spawnFromPoolForTest(shotT, {0, 5, 14});
    frames(2);
    ASSERT_TRUE(shot->activeSelf());
    // The sphere of radius 0.2 reaches 16.1 here, so it crosses the edge at 16 without having
    // left. At 17 its near side is at 16.8, fully outside.
    shot->transform().setPosition({0, 5, 15.9f});
    frames(2);
    EXPECT_TRUE(shot->activeSelf()) << "still inside";
    shot->transform().setPosition({0, 5, 17});
    frames(2);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(Pool::get(shotT)->freeCount(), 1);

    // Handed out again elsewhere inside: no stale exit from its old place.
    GameObject* again = Pool::get(shotT)->handOut({1, 5, 0}, Quaternion::identity());
    // This copy comes straight from handOut, so the test records its template on the marker
    // itself.
    again->getComponent<FPPoolID>()->objetoPadre = &shotT;
    frames(3);
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(DestroyByBoundaryTest, LeavingTheBoundaryWithoutAPoolDestroysTheCollidersObject) {
    stage(false, &addBoundary);
    GameObject* shot = shotT.instantiate({0, 5, 0}, Quaternion::identity());
    // Watches the child that carries the collider, since that is the object destroyed when there
    // is no pool.
    Ref<GameObject> body = &shot->transform().child(0).gameObject();
    frames(2);
    shot->transform().setPosition({-12, 5, 0});
    frames(2);
    EXPECT_FALSE(body);
}

TEST_F(DestroyByBoundaryTest, InAPooledSceneACopyLeavingTheBoundaryIsDestroyed) {
    stage(true, &addBoundary);
    // Instantiated, not handed out: it has a marker, but no template was recorded on it. The
    // boundary must then destroy it, and here the root itself has to go.
    GameObject* shot = shotT.instantiate({0, 5, 0}, Quaternion::identity());
    Ref<GameObject> ref = shot;
    frames(2);
    shot->transform().setPosition({0, 5, 17});
    frames(2);
    EXPECT_FALSE(ref);
}
