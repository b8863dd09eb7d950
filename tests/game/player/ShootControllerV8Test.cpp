// The rocket's impact: an explosion where it hit, and its trails left behind to fade.
#include "engine/presentation/ParticleSystem.h"
#include "game/player/ShootControllerV8.h"
#include "tests/support/GameFixture.h"

#include <vector>

namespace {
// The empty builders keep these prefabs inert: an instance exists just to be found by its name and
// counted.
const Template kFlash{"TestV8Flash", [](GameObject&) {}};
const Template kBoom{"TestV8Boom", [](GameObject&) {}};

// Adds 1 for each live object whose name contains the template's, so an instance whose name
// extends the template's still counts.
int copies(const Template& t) {
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    int n = 0;
    for (GameObject* g : live) n += g->nameContains(t.name());
    return n;
}
} // namespace

class ShootControllerV8Test : public GameFixture {};

TEST_F(ShootControllerV8Test, ImpactLeavesAnExplosionAndItsTrailsBehind) {
    ShootControllerV8* v8 = nullptr;
    GameObject* smoke = nullptr;
    BoxCollider* boundary = nullptr;
    BoxCollider* rock = nullptr;
    loadScene([&](Scene& s) {
        GameObject& g = s.create("rocket");
        g.transform().setPosition({0, 5, 30});
        v8 = &g.addComponent<ShootControllerV8>();
        v8->muzzleFire = &kFlash;
        v8->explosion = &kBoom;
        GameObject& c = g.createChild("smoke");
        c.addComponent<ParticleSystem>();
        v8->detachOnDeath.push_back(&c);
        smoke = &c;
        GameObject& b = s.create("limit");
        b.tag = "limiteEscenario";
        boundary = &b.addComponent<BoxCollider>();
        GameObject& r = s.create("rock");
        r.tag = "EnemyAsteroid";
        rock = &r.addComponent<BoxCollider>();
    });
    frame();
    EXPECT_EQ(copies(kFlash), 1);
    // A Ref tests false once its object is destroyed, which a raw pointer cannot tell. It has to
    // be taken while the rocket is alive, since `v8` goes with it.
    Ref<GameObject> rocket = &v8->gameObject();
    v8->onTriggerEnter(*boundary);
    frame();
    EXPECT_TRUE(rocket);
    // The boundary hit above left the rocket alive; the asteroid's tag is what sets it off.
    v8->onTriggerEnter(*rock);
    frame();
    EXPECT_FALSE(rocket);
    EXPECT_EQ(copies(kBoom), 1);
    Ref<GameObject> trail = smoke;
    ASSERT_TRUE(trail);
    EXPECT_EQ(smoke->transform().parent(), nullptr);
    EXPECT_FALSE(smoke->getComponent<ParticleSystem>()->emission.enabled);
    // The freed trail must outlive the impact yet be gone within 5.1 s, so it cannot pile up in
    // the scene.
    runSeconds(5.1f);
    EXPECT_FALSE(trail);
}
