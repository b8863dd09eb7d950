// The final boss's shots, beams and look: the name rule that lets comets through the hero's fire, beams that only
// ships and hulls can block, and a look whose every part has its art.
#include "content/templates/RipperTemplates.h"

#include "content/Content.h"
#include "content/PhysicsLayers.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Art.h"
#include "game/bosses/LaserScript.h"
#include "tests/support/GameFixture.h"

// These tests read the ready-made prototypes of the boss's shots and beams and build its look on
// an otherwise empty object, so no fight has to run. The fixture registers the content and loads
// an empty scene, which gives the look test an active scene to create its root in. Names, layer
// masks, damage and art keys are checked as data.
class RipperTemplatesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
        loadScene([](Scene&) {});
    }
};

TEST_F(RipperTemplatesTest, OnlyTheCometShotCarriesTheNameThatPassesThroughTheHerosFire) {
    EXPECT_NE(ShotTurretComet.prototype().name.find("Cometa"), std::string::npos);
    EXPECT_EQ(ShotTurretAimed.prototype().name.find("Cometa"), std::string::npos);
    EXPECT_EQ(ShotTurretStraight.prototype().name.find("Cometa"), std::string::npos);
}

TEST_F(RipperTemplatesTest, BeamsHaveThreeStrandsAndShotsNeverShieldTheShip) {
    // Filled in loop order: index 0 is BeamFinal, index 1 is BeamMAX. The comparison after the
    // loop relies on that order.
    float damage[2] = {};
    int i = 0;
    for (const Template* t : {&BeamFinal, &BeamMAX}) {
        SCOPED_TRACE(t->name());
        auto* laser = t->prototype().getComponent<LaserScript>();
        ASSERT_NE(laser, nullptr);
        EXPECT_EQ(laser->lineRenderers.size(), 3u);
        for (const auto& lr : laser->lineRenderers) EXPECT_NE(lr.get(), nullptr);
        // The mask has one bit per layer, so a zero result of the AND means the beam's ray ignores
        // that layer and a shot there cannot cut it short.
        for (int layer : {PhysicsLayers::PlayerShot, PhysicsLayers::EnemyShot, PhysicsLayers::AllyShot,
                          PhysicsLayers::ShipTouch})
            EXPECT_EQ(laser->capasRayo & (1 << layer), 0) << layer;
        for (int layer : {PhysicsLayers::Ship, PhysicsLayers::Enemy}) EXPECT_NE(laser->capasRayo & (1 << layer), 0);
        damage[i++] = laser->danyoLaser;
    }
    EXPECT_FLOAT_EQ(damage[0], 2);
    EXPECT_GT(damage[1], damage[0]);
}

TEST_F(RipperTemplatesTest, TheLookAloneHasHullWingsAndSixTurretsEachWithItsArt) {
    GameObject& root = SceneManager::activeScene()->create("RipperLook");
    addRipperLook(root);
    // Nine children are one hull, two wings and six turrets: 1 + 2 + 6.
    ASSERT_EQ(root.transform().children().size(), 9u);
    for (GameObject* part : root.transform().children()) {
        auto* r = part->getComponent<Renderer>();
        ASSERT_NE(r, nullptr) << part->name;
        // The art is looked up by the part's key, so a misspelt or unregistered key fails here
        // with the part's name.
        EXPECT_NE(ArtLibrary::find(r->art), nullptr) << part->name;
    }
}
