// The beam: its ray hurts and pushes only a ship it meets first, an invincible ship is spared, strands flare and
// settle, switching off shrinks them and lowers the sound, and the particle lists.
#include "tests/game/bosses/RipperFixture.h"

namespace {
// A cannon at (0, 5, 5) firing down the screen to (0, 5, -25).
class LaserScriptTest : public GameFixture {
protected:
    LaserScript* beam = nullptr;
    GameObject* ship = nullptr;
    PlayerLifeController* life = nullptr;
    PortraitPlayerController* mover = nullptr;

    // Builds the scene anew, so the pointers above are replaced and references taken from an
    // earlier load must not be used. Life, invincibility and movement flags are set after the
    // first frame, once the components have started, and the ship is placed last.
    void load(Vector3 shipAt, bool obstacle = false) {
        loadScene([&](Scene& s) {
            addStageCamera(s);
            GameObject& fp = s.create("FirePoint");
            fp.transform().setPosition({0, 5, 5});
            GameObject& ep = s.create("EndPoint");
            ep.transform().setPosition({0, 5, -25});
            GameObject* b = ripper_test::kBeam.build(&s, true);
            b->transform().setPosition({0, 5, 5});
            beam = b->getComponent<LaserScript>();
            beam->firePoint = &fp;
            beam->endPoint = &ep;
            GameObject& g = s.create("PlayerShipDOG");
            g.tag = "Player";
            auto& box = g.addComponent<BoxCollider>();
            box.isTrigger = true;
            // The box reaches 0.45 to each side, so a ship at x = 0 straddles the ray while one at
            // x = 3 clears it by 2.55.
            box.size = {0.9f, 1.2f, 1.0f};
            mover = &g.addComponent<PortraitPlayerController>();
            life = &g.addComponent<PlayerLifeController>();
            g.addComponent<PlayerKnockbackCollisionController>();
            ship = &g;
            if (obstacle) {
                GameObject& o = s.create("Rock");
                // At z = 2 the rock lies between the cannon at z = 5 and a ship at z = 0, so the
                // ray meets it first.
                o.transform().setPosition({0, 5, 2});
                o.addComponent<BoxCollider>().isTrigger = true;
            }
        });
        frame();
        mover->inicioDelJuego = false;
        mover->bloquearMovimientoJugador = true;
        life->invencible = false;
        life->tempInvencible = 0;
        life->MAXPlayerHealth = life->PlayerHealth = 20;
        ship->transform().setPosition(shipAt);
        PhysicsWorld::get().step(); // the ship's collider where the ray will look for it
    }
    LineRenderer& strand(int i) { return *beam->lineRenderers[static_cast<size_t>(i)]; }
};
} // namespace

TEST_F(LaserScriptTest, TheRayHurtsAndPushesAlongItselfOnlyTheShipItMeetsFirst) {
    struct Case {
        const char* name;
        Vector3 shipAt;
        bool obstacle;
        bool hurt;
    };
    for (const Case& c : {Case{"in the ray", {0, 5, 0}, false, true}, Case{"beside it", {3, 5, 0}, false, false},
                          Case{"behind a rock", {0, 5, 0}, true, false}}) {
        SCOPED_TRACE(c.name);
        load(c.shipAt, c.obstacle);
        beam->EnableLaser();
        beam->UpdateLaser();
        EXPECT_FLOAT_EQ(life->PlayerHealth, c.hurt ? 18 : 20);
        EXPECT_EQ(mover->colisionMuro, c.hurt);
        if (c.hurt) {
            // The ordinary shove with D = 2 x desplazamientoColision: sideways by 1.5 D and down by D, out of the
            // beam (a ship on the line lies left of the cannon's third-of-scale split).
            EXPECT_NEAR(mover->XChange, -6, 1e-5f);
            EXPECT_NEAR(mover->ZChange, -4, 1e-5f);
        }
        // Drawn to the end point whatever the ray met.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(strand(i).getPosition(0), (Vector3{0, 5, 5}));
            EXPECT_EQ(strand(i).getPosition(1), (Vector3{0, 5, -25}));
        }
    }
}

// The beam hurts a ship whose hull reaches into the band of its widest strand, as drawn now, and no other; a rock
// shields only what lies behind it.
TEST_F(LaserScriptTest, TheBeamHurtsOverItsWidestStrandAsDrawn) {
    struct Case {
        float width; // of the widest strand (the fixture's ship is 0.9 wide)
        float shipX;
        bool rockOnTheLine;
        bool hurt;
    };
    const Case cases[] = {
        {1.2f, 0, false, true},     {1.2f, 1.0f, false, true},  // its hull 0.05 inside the band
        {1.2f, -1.0f, false, true}, {1.2f, 1.1f, false, false}, // 0.05 clear of it
        {2.4f, 1.6f, false, true},  {2.4f, 1.7f, false, false}, // the full-power width
        {0, 0.4f, false, true},     {0, 0.5f, false, false},    // from nothing: the line itself
        {1.2f, 0.8f, true, true},   {1.2f, 0, true, false},     // the rock covers the middle only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " ship at " + std::to_string(c.shipX) +
                     (c.rockOnTheLine ? " behind a rock" : ""));
        load({c.shipX, 5, 0}, c.rockOnTheLine); // the rock is 1 wide, wider than the ship
        beam->EnableLaser();
        for (int i = 0; i < 3; ++i) LaserScript::ponAnchura(strand(i), c.width * (i + 1) / 3);
        EXPECT_FLOAT_EQ(beam->semiAnchoDanyo(), c.width / 2);
        beam->UpdateLaser();
        EXPECT_FLOAT_EQ(life->PlayerHealth, c.hurt ? 18 : 20);
        EXPECT_EQ(mover->colisionMuro, c.hurt);
    }
}

TEST_F(LaserScriptTest, AnInvincibleShipIsNeitherHurtNorPushedUntilItsTimeRunsOut) {
    load({0, 5, 0});
    beam->EnableLaser();
    beam->UpdateLaser();
    ASSERT_FLOAT_EQ(life->PlayerHealth, 18);
    // The flag from the first hit is cleared by hand, so that a second push would be noticed.
    mover->colisionMuro = false;
    beam->UpdateLaser();
    EXPECT_FLOAT_EQ(life->PlayerHealth, 18);
    EXPECT_FALSE(mover->colisionMuro);
    int frames = 0;
    while (life->invencible && frames++ < 60) frame();
    ship->transform().setPosition({0, 5, 0});
    beam->UpdateLaser();
    // Exactly one more hit, 18 - 2 = 16, so the frames spent waiting must have cost nothing.
    EXPECT_FLOAT_EQ(life->PlayerHealth, 16);
    EXPECT_TRUE(mover->colisionMuro);
}

TEST_F(LaserScriptTest, StrandsFlareAndSettleThenShrinkWhileStillHurtingAndTheSoundDrops) {
    load({3, 5, 0});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(LaserScript::anchura(strand(i)), 0);
        EXPECT_FALSE(strand(i).enabled());
    }
    EXPECT_FLOAT_EQ(beam->lrWidth[2], 1.2f);
    AudioSource& speaker = *beam->altavozLaser;
    beam->EnableLaser();
    float peak = 0;
    for (int f = 0; f < 120; ++f) {
        frame();
        peak = std::max(peak, LaserScript::anchura(strand(0)));
    }
    EXPECT_NEAR(peak, 0.4f + 0.6f, 1e-4f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(LaserScript::anchura(strand(i)), beam->lrWidth[static_cast<size_t>(i)], 1e-4f);
    beam->UpdateLaser();
    EXPECT_EQ(speaker.clip, "beam_loop");
    EXPECT_TRUE(speaker.loop);
    EXPECT_TRUE(speaker.isPlaying());

    beam->DisableLaserCaller(0.5f);
    EXPECT_FLOAT_EQ(speaker.volume, 0.5f);
    EXPECT_TRUE(beam->isOver);
    // The shrinking beam keeps hurting.
    ship->transform().setPosition({0, 5, 0});
    PhysicsWorld::get().step();
    frame();
    EXPECT_LT(life->PlayerHealth, 20);
    runSeconds(0.6f);
    EXPECT_FALSE(beam->isOver);
    EXPECT_FALSE(speaker.isPlaying());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(strand(i).enabled());
        EXPECT_LE(LaserScript::anchura(strand(i)), 0.1f);
    }
    beam->EnableLaser();
    EXPECT_FLOAT_EQ(speaker.volume, 1);
}

TEST_F(LaserScriptTest, ParticleListsAndAMissingFirePoint) {
    load({3, 5, 0});
    ASSERT_EQ(beam->psChilds.size(), 1u); // the child of psVFX; psVFX itself has none
    EXPECT_FALSE(beam->psVFX->activeSelf());
    beam->EnableLaser();
    EXPECT_TRUE(beam->psVFX->activeSelf());
    EXPECT_TRUE(beam->psChilds[0]->isEmitting());

    GameObject& lone = SceneManager::activeScene()->create("LoneSparks");
    lone.addComponent<ParticleSystem>();
    std::vector<Ref<ParticleSystem>> list;
    // The last argument decides whether the object's own system is listed: with true LoneSparks
    // adds itself and the list goes from 0 to 1, although the lack of children is still logged.
    beam->AddPSToList(lone, list, true);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(Log::contains("LaserScript: 'LoneSparks' has no children"));
    // With false only children would count, and there are none, so the list stays at 1.
    beam->AddPSToList(lone, list, false);
    EXPECT_EQ(list.size(), 1u);

    // The fire point is taken away while the beam is on; UpdateLaser has to report that and carry
    // on without a crash.
    beam->firePoint = nullptr;
    beam->UpdateLaser();
    EXPECT_TRUE(Log::contains("There is no fire point in the inspector."));
    EXPECT_FLOAT_EQ(life->PlayerHealth, 20);
}
