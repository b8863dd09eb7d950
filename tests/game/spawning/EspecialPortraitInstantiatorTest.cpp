// The special-event spawner: where each special object enters, the warning arrows, the record of what it placed,
// calling the wingmen off and silencing them at the player's death.
#include "tests/game/allies/AllyFixture.h"

#include "engine/presentation/AnimatorBuilder.h"
#include "game/core/GameController.h"
#include "game/spawning/EspecialPortraitInstantiator.h"

using namespace allytest;

namespace {
// These templates have no part that tells them apart, so an entry point that differs between them
// follows from the name.
void buildPlain(GameObject& root) { root.addComponent<FPPoolID>(); }
const Template kRizo{"Test_Evento_Rizo", &buildPlain};
// The template's own x of 0 and y of 5 match those expected at the entry point, while its z of 0
// gives way to 9.5 + 35 = 44.5.
const Template kGate{"TestChangeSceneGate", [](GameObject& r) {
                         r.addComponent<FPPoolID>();
                         r.transform().setPosition({0, 5, 0});
                     }};
const Template kRipper{"TestRipperFlyBy", &buildPlain};
const Template kRock{"TestRock", &buildPlain};

// Idle passes to Blink while WarningActivado is on, Blink loops until it goes off, and PARAWARNING
// follows. The controller is a function static because the arrows keep a pointer to it, so it has
// to outlive each scene.
const AnimatorController& warningAnim() {
    static const AnimatorController anim = AnimatorBuilder("TestWarning")
                                               .boolParam("WarningActivado")
                                               .state("Idle", 0.1f)
                                               .to("Blink")
                                               .when("WarningActivado")
                                               .state("Blink", 0.5f)
                                               .loop()
                                               .to("PARAWARNING")
                                               .whenNot("WarningActivado")
                                               .state("PARAWARNING", 0.2f)
                                               .build();
    return anim;
}
// The Animator sits on a child and the pool id on the root, so the spawner has to look below the
// root to drive the blinking and must give back the root.
void buildWarning(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.createChild("Arrow").addComponent<Animator>().controller = &warningAnim();
}
const Template kWarnRight{"TestWarningRight", &buildWarning};
const Template kWarnLeft{"TestWarningLeft", &buildWarning};
} // namespace

class EspecialSpawnerTest : public AllyFixture {
protected:
    EspecialPortraitInstantiator* sp = nullptr;
    // The fields are filled in while the scene is being built, before the first frame. That frame
    // matters: by its end the side has been rolled, and for kRizo the unused arrow template has
    // been cleared.
    void load(TemplateList kinds, int count = 1, const Template* right = &kWarnRight, const Template* left = &kWarnLeft) {
        stage(true, [&](Scene& s) {
            sp = &s.create("Sp").addComponent<EspecialPortraitInstantiator>();
            sp->availableObjects = kinds;
            sp->desiredCount = count;
            sp->delayInterval = 0.5f;
            sp->TEMPLATEavisoWARNINGDER = right;
            sp->PREGABavisoWARNINGIZQ = left;
        });
        frame();
    }
};

TEST_F(EspecialSpawnerTest, EachSpecialEntersWhereItsNameSays) {
    load({&kCat});
    // Field x +-5.625, limiteSup 9.5, taraBoundsY 10.5.
    const float corner = -9.5f + 10.5f * 0.5f + 2;
    // With these bounds corner is -9.5 + 5.25 + 2 = -2.25. kCat enters at x 7.625 and kHawk at
    // -7.625, both 2 units outside the field, and kRipper at z 14.5.
    struct Case {
        const Template* t;
        Vector3 at;
    } cases[] = {{&kCat, {5.625f + 2, 5, corner}}, {&kHawk, {-5.625f - 2, 5, corner}},
                 {&kGate, {0, 5, 9.5f + 35}},      {&kRipper, {-0.5f, 0, 9.5f + 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->name());
        Vector3 p = sp->puntoDeEntrada(*c.t);
        EXPECT_FLOAT_EQ(p.x, c.at.x);
        EXPECT_FLOAT_EQ(p.y, c.at.y);
        EXPECT_FLOAT_EQ(p.z, c.at.z);
    }
    // A name with no rule of its own enters at z 10.5, just above the top edge. Its x is checked
    // as a range, 5.625 - 0.75 = 4.875 to either side, with a little slack for float rounding.
    Vector3 rock = sp->puntoDeEntrada(kRock);
    EXPECT_FLOAT_EQ(rock.z, 9.5f + 1);
    EXPECT_LE(std::fabs(rock.x), 5.625f - 0.75f + 1e-4f);
}

TEST_F(EspecialSpawnerTest, RizoComesFromTheRolledSideAndOnlyThatSidesArrowShows) {
    int seen[2] = {0, 0};
    // The seed is set before load because the side is rolled there. Twelve seeds are tried, and
    // the counters checked after the loop make sure both sides really came up.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::seed(seed);
        load({&kRizo});
        const bool left = sp->ladoAleatorio < 50;
        // The bool serves as the index: slot 0 counts right, slot 1 counts left.
        ++seen[left];
        SCOPED_TRACE(left ? "left" : "right");
        // The template of the side not in use is null, which is why calling both arrow methods
        // below still leaves a single arrow.
        EXPECT_EQ(sp->TEMPLATEavisoWARNINGDER == nullptr, left);
        EXPECT_EQ(sp->PREGABavisoWARNINGIZQ == nullptr, !left);
        EXPECT_FLOAT_EQ(sp->puntoDeEntrada(kRizo).x, left ? -7.625f : 7.625f);
        EXPECT_FLOAT_EQ(sp->puntoDeEntrada(kRizo).z, 0);
        sp->activaFlechaDer();
        sp->activaFlechaIzq();
        EXPECT_EQ(countLive("TestWarningRight"), left ? 0 : 1);
        EXPECT_EQ(countLive("TestWarningLeft"), left ? 1 : 0);
        GameObject* w = sp->warningInstanciado.get();
        ASSERT_NE(w, nullptr);
        // The arrow stands 1.5 units inside the edge, at x 4.125 or -4.125, on the side kRizo
        // comes from.
        EXPECT_FLOAT_EQ(w->transform().position().x, left ? -5.625f + 1.5f : 5.625f - 1.5f);
        EXPECT_FLOAT_EQ(w->transform().position().z, -0.5f);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(EspecialSpawnerTest, ArrowBlinksUntilSwitchedOffThenGoesBackToItsPool) {
    load({&kCat});
    sp->activaFlechaDer();
    GameObject* w = sp->warningInstanciado.get();
    ASSERT_NE(w, nullptr);
    // For other specials the arrow sits near the bottom, at z -5.5, and not at the -0.5 used for
    // kRizo.
    EXPECT_FLOAT_EQ(w->transform().position().z, -9.5f + 4);
    // Two seconds cover several laps of the half-second Blink state, so an arrow that went back
    // after a single lap would fail here.
    runSeconds(2);
    EXPECT_TRUE(w->activeSelf()) << "blinking while on";
    sp->desactivaFlecha();
    runSeconds(0.2f);
    EXPECT_FALSE(w->activeSelf()) << "returned once its animator reaches PARAWARNING";
}

TEST_F(EspecialSpawnerTest, PlacesItsCountOnTheTimerAndRemembersThem) {
    load({&kCat}, 1);
    sp->spawnEspecial();
    // The interval is 0.5, so nothing may be placed at 0.45. The next two seconds leave room for
    // more steps, and the count must still hold at one.
    runSeconds(0.45f);
    EXPECT_EQ(countLive("Ally_CAT"), 0);
    runSeconds(2);
    EXPECT_EQ(countLive("Ally_CAT"), 1) << "desiredCount 1";
    EXPECT_EQ(sp->currentCount, 1);
    EXPECT_FALSE(sp->isInvoking("SpawnObject")) << "the call stops itself once the count is placed";
    GameObject* cat = sp->objectsInstanciados[0].get();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->getComponent<FPPoolID>()->objetoPadre, &kCat);
    // The call-off reaches the wingman through objectsInstanciados, so it depends on the record
    // made when he was placed.
    sp->retiraAliados();
    EXPECT_TRUE(cat->getComponent<AllyMovementController>()->retiradaNave);
}

// Pooled objects are reused, so a stale record would point at whoever uses the object next. The
// slot must be empty one frame after the return, or calling off the old wingman would send the
// newcomer away.
TEST_F(EspecialSpawnerTest, APlacedWingmanBackInThePoolIsForgotten) {
    load({&kCat}, 1);
    sp->SpawnObject();
    GameObject* cat = sp->objectsInstanciados[0].get();
    ASSERT_NE(cat, nullptr);
    Pool::get(kCat)->giveBack(*cat);
    frame();
    EXPECT_FALSE(sp->objectsInstanciados[0]);
    GameObject& reused = place(kCat, {0, 5, 0});
    // Without this the last check would prove nothing: it has to be the very object the spawner
    // once recorded.
    EXPECT_EQ(&reused, cat);
    sp->retiraAliados();
    EXPECT_FALSE(reused.getComponent<AllyMovementController>()->retiradaNave);
}

TEST_F(EspecialSpawnerTest, PlayerDeathSilencesTheWingmenForGoodAndEndsTheArrow) {
    load({&kCat}, 1);
    sp->activaFlechaDer();
    sp->SpawnObject();
    GameObject* cat = sp->objectsInstanciados[0].get();
    // Far longer than the test runs, so the wingman's own time does not run out and silence the
    // gun first.
    cat->getComponent<AllyMovementController>()->DuracionAliadoAyudando = 1000;
    frame();
    auto* gun = cat->getComponent<AllyWeaponController>();
    // The gun must be firing before the death, or finding it silent afterwards would mean nothing.
    ASSERT_TRUE(gun->disparandoLaser);
    GameController::muerteJugador = true;
    frame();
    EXPECT_FALSE(gun->disparandoLaser);
    EXPECT_TRUE(cat->getComponent<AllyLifeController>()->paraDeDisparar);
    // A hit after the death tries the path that could start the gun again; the second that follows
    // gives it time to do so.
    cat->getComponent<AllyLifeController>()->GetDamage(1);
    runSeconds(1);
    EXPECT_FALSE(gun->disparandoLaser) << "not restarted after the invulnerable spell";
    EXPECT_FALSE(sp->warningInstanciado->activeSelf());
}

// Builds its own stage because load does not set spawnPosition, which this call uses in place of
// the rules by name.
TEST_F(EspecialSpawnerTest, SpawnObjectWithInstancePlacesAtItsPointWithoutCounting) {
    stage(true, [&](Scene& s) {
        GameObject& point = s.create("Point");
        point.transform().setPosition({1, 5, 2});
        sp = &s.create("Sp").addComponent<EspecialPortraitInstantiator>();
        sp->availableObjects = {&kRock};
        sp->desiredCount = 1;
        sp->spawnPosition = &point;
    });
    frame();
    GameObject* g = sp->SpawnObjectWithInstance(0);
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->transform().position().x, 1);
    EXPECT_FLOAT_EQ(g->transform().position().z, 2);
    // The object was placed, yet the wave's count is untouched, so desiredCount is still fully
    // available to the timer.
    EXPECT_EQ(sp->currentCount, 0);
    // The list holds one template, so index 3 is out of range and yields null.
    EXPECT_EQ(sp->SpawnObjectWithInstance(3), nullptr);
}
