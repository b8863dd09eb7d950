// Viewport corners at the near clip distance, as the spawners place their rows, for the top-down stage camera.
#include "tests/support/EngineFixture.h"

class CameraFacilitiesTest : public EngineFixture {};

TEST_F(CameraFacilitiesTest, ViewportCornersAtTheNearClipDistance) {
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
