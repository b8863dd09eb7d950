// Stage 1's pickups: the list the droppers index, the name rules, and at most two on the field at once.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/PickupTemplates.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/player/HealthPickUpCollisionController.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PowerUpActivator.h"
#include "tests/support/GameFixture.h"

#include <string>

// These tests load stage 1 with its content registered and check its pickups in two ways. One
// walks the stage's list in order and compares each template's prototype with a table of expected
// components and name parts. The other kills ships through a helper that forces the drop, then
// counts the active objects held by GameController's drop slots. Both read static state of
// GameController, so the scene has to be loaded and run for some frames before a test starts.
class Stage1PickupsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
        frames(30);
    }
    // A ship killed by a shot whose drop roll cannot miss band 1 (the extra life).
    static void killWithSureDrop(Vector3 at) {
        GameObject* g = spawnFromPool(EnemyShipA, at, Quaternion::identity());
        auto* life = g->getComponent<EnemyLifeController>();
        // The multiplier must be raised before the damage, because the kill is what rolls the
        // drop. It goes back to 1 afterwards so the forced rate does not stay behind for later
        // kills.
        life->multiplicadorAparicion = 1e4f;
        life->GetDamage(100, true);
        life->multiplicadorAparicion = 1;
    }
    static int pickupsOnField() {
        int n = 0;
        // A slot counts only while its object is active in the scene, so a collected pickup drops
        // out of the count even if the slot still refers to it.
        for (auto& slot : GameController::droppedPickups) n += slot && slot->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(Stage1PickupsTest, TheStageListsTheFourPickupsInDropOrderAndTheirNamesPickTheirKind) {
    const TemplateList& list = GameController::pickUpsDisponibles;
    ASSERT_EQ(list.size(), 4u);
    struct Case {
        const Template* t;
        bool powerUp, newLife, full;
    };
    const Case cases[] = {
        {&PickUpNewLife, true, true, false},
        {&PickUpHealth, false, false, false},
        {&PickUpHealthFull, false, false, true},
        {&PickUpWeaponPower, true, false, false}, // index 3: the weapon power-up
    };
    for (size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.t->name());
        EXPECT_EQ(list[i], c.t);
        GameObject& proto = c.t->prototype();
        EXPECT_EQ(proto.getComponent<PowerUpActivator>() != nullptr, c.powerUp);
        // Each of the four carries exactly one of the two components: a power-up has the
        // activator, a health pickup has the collision controller.
        EXPECT_EQ(proto.getComponent<HealthPickUpCollisionController>() != nullptr, !c.powerUp);
        EXPECT_EQ(proto.nameContains("NewLife"), c.newLife);
        EXPECT_EQ(proto.nameContains("Full"), c.full);
        EXPECT_NE(proto.getComponent<FPPoolID>(), nullptr);
        EXPECT_NE(proto.getComponent<Collider>(), nullptr);
    }
}

TEST_F(Stage1PickupsTest, AtMostTwoLieOnTheFieldAndACollectedOneFreesItsSlot) {
    ASSERT_EQ(GameController::droppedPickups.size(), 2u);
    killWithSureDrop({-3, 5, 6});
    killWithSureDrop({0, 5, 6});
    killWithSureDrop({3, 5, 6});
    EXPECT_EQ(pickupsOnField(), 2);
    // Pool size minus free objects is the number in use. Two after three kills shows that the
    // third drop did not take an object out of the pool.
    EXPECT_EQ(Pool::get(PickUpNewLife)->size() - Pool::get(PickUpNewLife)->freeCount(), 2);

    // The ship flies into the first one: it is collected and its slot opens again.
    GameObject* first = GameController::droppedPickups[0].get();
    ASSERT_NE(first, nullptr);
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    const int booked = GameController::vidasacumuladas;
    // The trigger callback is called directly with the ship's collider, so the result does not
    // depend on movement or on a physics step.
    first->getComponent<PowerUpActivator>()->onTriggerEnter(*ship->getComponent<Collider>());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(GameController::vidasacumuladas, booked + 1);
    frame();
    EXPECT_EQ(pickupsOnField(), 1);
    killWithSureDrop({0, 5, 4});
    EXPECT_EQ(pickupsOnField(), 2);
}
