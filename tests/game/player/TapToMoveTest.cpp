// The tap mover: a tap on the field sends the ship gliding there at 1 / duration units a frame, banking toward it,
// inside the ship's rectangle; it stops on its destination, even one mirrored about the centre of the field.
#include "tests/game/core/StageFixture.h"

#include "engine/render/Camera.h"
#include "game/core/PauseMenuController.h"
#include "game/player/TapToMove.h"

class TapToMoveTest : public GameFixture {
protected:
    GameObject* ship = nullptr;
    TapToMove* mover = nullptr;
    void load(Vector3 at) {
        loadScene([&](Scene& s) {
            addStageCamera(s);
            // The field the taps land on.
            GameObject& field = s.create("Field");
            auto& box = field.addComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {40, 1, 40};
            field.transform().setPosition({0, 4, 0});
            GameObject& g = s.create("Ship");
            g.transform().setPosition(at);
            auto& hull = g.addComponent<BoxCollider>();
            hull.isTrigger = true;
            hull.size = {1, 0.4f, 1};
            mover = &g.addComponent<TapToMove>();
            ship = &g;
        });
        frame();
    }
    void tap(Vector3 world) {
        Vector3 s = Camera::main()->worldToScreenPoint(world);
        frame([&] { Input::fingerDown(0, {s.x, s.y}); });
        frame([] { Input::fingerUp(0); });
    }
};

TEST_F(TapToMoveTest, ATapSendsTheShipThereAtItsOwnPaceBankingTowardIt) {
    load({0, 5, 0});
    tap({2, 5, 3});
    EXPECT_TRUE(mover->flag);
    EXPECT_NEAR(mover->endPoint.x, 2, 0.05f);
    EXPECT_NEAR(mover->endPoint.z, 3, 0.05f);
    EXPECT_FLOAT_EQ(mover->endPoint.y, 5);
    Vector3 before = ship->transform().position();
    frame();
    EXPECT_NEAR((ship->transform().position() - before).magnitude(), 1.0f / 50, 1e-4f);
    float roll = ship->transform().eulerAngles().z;
    EXPECT_GT(roll, 0);
    EXPECT_LT(roll, 65);
    frames(60 * 10); // 3.6 units at 1.2 a second
    EXPECT_NEAR((ship->transform().position() - mover->endPoint).magnitude(), 0, 1e-3f);
    frames(2);
    EXPECT_FALSE(mover->flag);
}

TEST_F(TapToMoveTest, TheDestinationStaysInsideTheShipsRectangle) {
    load({0, 5, 0});
    tap({5.5f, 5, 9.45f}); // the top right corner of the screen
    EXPECT_FLOAT_EQ(mover->endPoint.x, mover->limiteDer);
    EXPECT_FLOAT_EQ(mover->endPoint.z, mover->limiteSup);
    EXPECT_LT(mover->limiteDer, 5.625f);
    EXPECT_FLOAT_EQ(mover->limiteIzq, -mover->limiteDer);
    EXPECT_FLOAT_EQ(mover->limiteInf, -mover->limiteSup);
}

TEST_F(TapToMoveTest, ADestinationAsFarFromTheCentreAsTheShipIsStillReached) {
    load({-2, 5, 0});
    tap({2, 5, 0}); // the mirror image of where the ship stands
    frames(60 * 5);
    EXPECT_NEAR(ship->transform().position().x, 2, 0.05f);
}

TEST_F(TapToMoveTest, PausedItNeitherListensNorMoves) {
    load({0, 5, 0});
    PauseMenuController::pauseMenuEnabled = true;
    tap({2, 5, 3});
    frames(30);
    EXPECT_FALSE(mover->flag);
    EXPECT_EQ(ship->transform().position(), (Vector3{0, 5, 0}));
    PauseMenuController::pauseMenuEnabled = false;
}
