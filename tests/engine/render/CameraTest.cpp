// The stage camera: orthographic, size 10, at (0, 20, 0) looking down with screen-up along +z.
#include "tests/support/EngineFixture.h"

class CameraTest : public EngineFixture {
protected:
    Camera* cam = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        loadScene([&](Scene& s) {
            GameObject& g = s.create("Main Camera");
            g.tag = "MainCamera";
            g.transform().setPosition({0, 20, 0});
            g.transform().setEulerAngles({90, 0, 0});
            cam = &g.addComponent<Camera>();
        });
    }
};

TEST_F(CameraTest, ScreenCornerAtCameraDepthGivesTheStageLimits) {
    ASSERT_EQ(Camera::main(), cam);
    Vector3 corner = cam->screenToWorldPoint({1080, 1920, 0});
    EXPECT_NEAR(corner.x, 5.625f, 1e-4f);
    EXPECT_NEAR(corner.y, 20.0f, 1e-4f);
    EXPECT_NEAR(corner.z, 10.0f, 1e-4f);
}

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
    Vector3 ship{2, 5, -3};
    Vector3 s = cam->worldToScreenPoint(ship);
    EXPECT_NEAR(s.x, 540 + 2 / 5.625f * 540, 1e-2f);
    EXPECT_NEAR(s.y, 960 - 3 / 10.0f * 960, 1e-2f);
    EXPECT_NEAR(s.z, 15.0f, 1e-4f); // depth below the camera
    Vector3 back = cam->screenToWorldPoint(s);
    EXPECT_NEAR(back.x, ship.x, 1e-4f);
    EXPECT_NEAR(back.y, ship.y, 1e-4f);
    EXPECT_NEAR(back.z, ship.z, 1e-4f);
    Ray r = cam->screenPointToRay({540, 960, 0});
    EXPECT_NEAR(r.direction.y, -1.0f, 1e-5f);
    EXPECT_FALSE(cam->rolledToLandscape());
    cam->gameObject().transform().setEulerAngles({90, 0, -90}); // landscape scenes roll the camera
    EXPECT_TRUE(cam->rolledToLandscape());
}
