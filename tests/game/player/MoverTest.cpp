// Shot movers, portrait and landscape: a fixed amount per physics step or per frame, and pushes.
#include "game/player/Mover.h"
#include "game/player/PlayerLaserShootMovLandscape.h"
#include "tests/support/GameFixture.h"

class MoverTest : public GameFixture {};

TEST_F(MoverTest, MoversStepAFixedAmountPerStepOrPerFrame) {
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
