// The short beam: it reaches the first obstacle ahead, or loses its collider when nothing is there.
#include "game/enemies/EnemyLaserController.h"
#include "tests/support/GameFixture.h"

// Builds a one-object scene for each case, lets a single frame run the beam's set-up, then reads
// back the collider that the beam holds, which is fitted to the wall ahead or given up.
class EnemyLaserControllerTest : public GameFixture {};

TEST_F(EnemyLaserControllerTest, TheBeamReachesTheFirstObstacleOrLosesItsCollider) {
    for (bool obstacle : {true, false}) {
        SCOPED_TRACE(obstacle ? "obstacle ahead" : "nothing ahead");
        EnemyLaserController* beam = nullptr;
        loadScene([&](Scene& s) {
            if (obstacle) {
                GameObject& wall = s.create("wall");
                wall.transform().setPosition({0, 5, 6});
                // The wall is 2 deep around z 6, so its near face is at z 5; with the beam at z 0
                // that gives a length of 5 and a centre at half of it, 2.5.
                wall.addComponent<BoxCollider>().size = {4, 2, 2};
            }
            GameObject& g = s.create("beam");
            g.transform().setPosition({0, 5, 0});
            auto& box = g.addComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {0.2f, 1.2f, 0.5f};
            beam = &g.addComponent<EnemyLaserController>();
            beam->boxCollider = &box;
        });
        frame();
        if (!obstacle) {
            EXPECT_FALSE(beam->boxCollider);
            continue;
        }
        ASSERT_TRUE(beam->boxCollider);
        EXPECT_NEAR(beam->boxCollider->size.z, 5, 1e-3f); // the wall's near face
        EXPECT_NEAR(beam->boxCollider->center.z, 2.5f, 1e-3f);
        EXPECT_NEAR(beam->centroColisor(), 2.5f, 1e-3f);
        // Even a beam that found its wall holds the collider only briefly: by 0.1 s it is gone.
        runSeconds(0.1f);
        EXPECT_FALSE(beam->boxCollider);
    }
}
