// Shot movers and the small display pieces: fixed steps, pushes, impact effects, the touch hint.
#include "engine/presentation/Animator.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "game/player/CanvasMiraACamara.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/Mover.h"
#include "game/player/PlayerLaserShootMovLandscape.h"
#include "game/player/ShootControllerV8.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace {
const Template kFlash{"TestV8Flash", [](GameObject&) {}};
const Template kBoom{"TestV8Boom", [](GameObject&) {}};

int copies(const Template& t) {
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    int n = 0;
    for (GameObject* g : live) n += g->nameContains(t.name());
    return n;
}
} // namespace

class ShotMoversTest : public EngineFixture {};

TEST_F(ShotMoversTest, MoversStepAFixedAmountPerStepOrPerFrame) {
    Mover* up = nullptr;
    PlayerLaserShootMovLandscape* left = nullptr;
    loadScene([&](Scene& s) {
        GameObject& a = s.create("shotP");
        a.transform().setPosition({1, 0, 0});
        up = &a.addComponent<Mover>();
        up->speed = 0.4f;
        GameObject& b = s.create("shotL");
        b.transform().setPosition({0, 3, 2});
        left = &b.addComponent<PlayerLaserShootMovLandscape>();
        left->speed = 0.35f;
        left->cohetehacialaizquierda = true;
    });
    frames(60); // one second: 50 physics steps, 60 frames
    Vector3 p = up->transform().position();
    EXPECT_NEAR(p.z, 50 * 0.4f, 1e-3f);
    EXPECT_EQ(p.y, 5); // held at its height
    EXPECT_EQ(p.x, 1);
    Vector3 q = left->transform().position();
    EXPECT_NEAR(q.x, -60 * 0.35f, 1e-3f);
    EXPECT_EQ(q.y, 0);
    EXPECT_EQ(q.z, 2);

    // A push slides x to its target over collisionTimeToMove, then ends.
    up->speed = 0;
    up->XChange = 3;
    up->colisionMuro = true;
    for (int i = 0; i < 20 && up->colisionMuro; ++i) up->CompruebaColisionMuro();
    EXPECT_FALSE(up->colisionMuro);
    EXPECT_NEAR(up->transform().position().x, 3, 1e-3f);
}

TEST_F(ShotMoversTest, ImpactLeavesAnExplosionAndItsTrailsBehind) {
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
    Ref<GameObject> rocket = &v8->gameObject();
    v8->onTriggerEnter(*boundary);
    frame();
    EXPECT_TRUE(rocket);
    v8->onTriggerEnter(*rock);
    frame();
    EXPECT_FALSE(rocket);
    EXPECT_EQ(copies(kBoom), 1);
    Ref<GameObject> trail = smoke;
    ASSERT_TRUE(trail);
    EXPECT_EQ(smoke->transform().parent(), nullptr);
    EXPECT_FALSE(smoke->getComponent<ParticleSystem>()->emission.enabled);
    runSeconds(5.1f);
    EXPECT_FALSE(trail);
}

TEST_F(ShotMoversTest, TheTouchHintFadesInPulsesForTwoSecondsThenHides) {
    AnimatorController anim;
    anim.parameters.push_back({"apuntando", AnimatorParameter::Type::Bool, 0});
    anim.states.push_back({});
    anim.states.back().name = "Idle";
    ControlPuntoDeMira* hint = nullptr;
    loadScene([&](Scene& s) {
        GameObject& cam = s.create("cam");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 20, 0});
        cam.transform().setEulerAngles({90, 0, 0});
        cam.addComponent<Camera>();
        GameObject& g = s.create("hint");
        g.transform().setPosition({0, 5, 0});
        g.addComponent<Image>().color.a = 0;
        g.addComponent<Animator>().controller = &anim;
        hint = &g.addComponent<ControlPuntoDeMira>();
        g.addComponent<CanvasMiraACamara>();
    });
    frames(30);
    GameObject& g = hint->gameObject();
    EXPECT_TRUE(g.activeSelf()); // never shown, never hidden
    EXPECT_NEAR(g.getComponent<Image>()->color.a, 0, 1e-6f);
    EXPECT_NEAR(g.transform().eulerAngles().y, 0, 1e-3f); // faces the camera with its yaw zeroed

    hint->enfocado = true;
    frames(30);
    EXPECT_GT(g.getComponent<Image>()->color.a, 0.9f);
    EXPECT_TRUE(g.getComponent<Animator>()->getBool("apuntando"));
    runSeconds(2.0f);
    EXPECT_FALSE(hint->enfocado);
    runSeconds(1.0f);
    EXPECT_FALSE(g.activeSelf());
}
