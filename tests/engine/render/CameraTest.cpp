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

// A camera of the test's own: viewport corners at the near clip distance, as the spawners place their rows.
class CameraViewportTest : public EngineFixture {};

TEST_F(CameraViewportTest, ViewportCornersAtTheNearClipDistance) {
    Camera* cam = nullptr;
    loadScene([&](Scene& s) {
        GameObject& g = s.create("Main Camera");
        g.tag = "MainCamera";
        g.transform().setPosition({0, 20, 0});
        g.transform().setEulerAngles({90, 0, 0});
        cam = &g.addComponent<Camera>();
    });
    struct Case {
        Vector3 viewport, world;
    } cases[] = {
        {{0, 0, 0.3f}, {-5.625f, 19.7f, -10}},
        {{1, 1, 0.3f}, {5.625f, 19.7f, 10}},
        {{0.5f, 0.5f, 0.3f}, {0, 19.7f, 0}},
        {{0.5f, 1.1f, 15}, {0, 5, 12}}, // just above the top edge, at the flying height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << "," << c.viewport.y);
        Vector3 w = cam->viewportToWorldPoint(c.viewport);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vector3 back = cam->worldToViewportPoint(w);
        EXPECT_NEAR(back.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(back.y, c.viewport.y, 1e-5f);
    }
    // The camera moved (a shake) moves every conversion with it.
    cam->transform().setPosition({0.5f, 20, -0.25f});
    Vector3 w = cam->viewportToWorldPoint({0.5f, 0.5f, 20});
    EXPECT_NEAR(w.x, 0.5f, 1e-4f);
    EXPECT_NEAR(w.z, -0.25f, 1e-4f);
}
