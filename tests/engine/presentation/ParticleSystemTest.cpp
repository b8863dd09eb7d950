// Particle systems: emission over time, on/off, bursts, one-shot duration, capacity, world space, determinism.
#include "tests/support/EngineFixture.h"

#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/PresentationSystems.h"

#include <vector>

// Each test loads a scene with one particle system, lets simulated time pass and compares the
// particle count or positions with what rate, lifetime and duration predict. make gives every
// system a 100 s lifetime without jitter, so unless a test shortens it nothing dies and the count
// equals the number emitted. Systems start by themselves when the scene loads, so settings a test
// needs from the first frame go in through tweak.
class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystem* ps = nullptr;
    GameObject* obj = nullptr;

    // A long-lived stream so counts read as emitted totals.
    ParticleSystem& make(float rate = 60, int capacity = 1000, void (*tweak)(ParticleSystem&) = nullptr) {
        loadScene([&](Scene& s) {
            obj = &s.create("Effect");
            ps = &obj->addComponent<ParticleSystem>();
            ps->emission.rateOverTime = rate;
            ps->startLifetime = 100;
            ps->lifetimeJitter = 0;
            ps->maxParticles = capacity;
            // Runs last, so it can override the values above. It is a plain function pointer, so a
            // lambda passed here cannot capture anything.
            if (tweak) tweak(*ps);
        });
        return *ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndStopsWhenEmissionIsOff) {
    make(30);
    EXPECT_TRUE(ps->isPlaying());
    runSeconds(1.0f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->emission.rateOverTime = 120; // rate changes take effect at once
    runSeconds(0.5f);
    // 30 from the first second plus 120 x 0.5 = 60 more.
    EXPECT_NEAR(ps->particleCount(), 90, 1);
    ps->emission.enabled = false;
    EXPECT_FALSE(ps->isEmitting());
    int n = ps->particleCount();
    runSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), n);
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUntilTheyDieOrAreCleared) {
    make(60, 1000, [](ParticleSystem& p) { p.startLifetime = 0.5f; });
    runSeconds(0.25f);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // About 15 have been emitted in 0.25 s, and none has reached its 0.5 s lifetime yet.
    EXPECT_GT(ps->particleCount(), 10);
    // Longer than the 0.5 s lifetime, so even the newest particle has died.
    runSeconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->play();
    runSeconds(0.25f);
    ps->stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstOnPlayAndOneShotEndsAfterItsDuration) {
    // Emission ends at 0.5 s and the last particle dies 0.2 s later, at about 0.7 s, well before
    // the check at 1 s.
    make(60, 1000, [](ParticleSystem& p) {
        p.burstCount = 12;
        p.looping = false;
        p.duration = 0.5f;
        p.startLifetime = 0.2f;
    });
    EXPECT_EQ(ps->particleCount(), 12); // the burst comes with play on enable
    runSeconds(1.0f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Play while playing carries on; play after the end starts over with a burst.
    ps->play();
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleSystemTest, OneShotEmitsOnlyWithinItsDuration) {
    make(60, 1000, [](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.5f;
    });
    runSeconds(2.0f);
    // 60 a second for 0.5 s gives 30, although the run lasts four times the duration.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, CapacityIsFixedAndNeverExceeded) {
    // At this rate half a second asks for about 5000 particles, far more than the 16 slots.
    make(10000, 16);
    const void* storage = ps->particles().data();
    runSeconds(0.5f);
    // The list is already full here, so a direct emit has to respect the limit too.
    ps->emit(100);
    EXPECT_EQ(ps->particleCount(), 16);
    EXPECT_EQ(ps->particles().data(), storage); // reserved up front, never reallocated
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticles) {
    make(60, 1000, [](ParticleSystem& p) { p.startSpeed = 5; });
    runSeconds(0.25f);
    // A copy, so that it keeps the old positions and ages whatever the system does next.
    std::vector<ParticleSystem::Particle> before = ps->particles();
    Time::setTimeScale(0);
    runSeconds(0.5f);
    ASSERT_EQ(ps->particleCount(), static_cast<int>(before.size()));
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ps->particles()[i].position, before[i].position);
        EXPECT_EQ(ps->particles()[i].age, before[i].age);
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    make(60, 1000, [](ParticleSystem& p) {
        // Without speed, jitter or radius a particle stays exactly where it was born, which allows
        // exact comparison below.
        p.startSpeed = 0;
        p.speedJitter = 0;
        p.shapeRadius = 0;
    });
    frames(2);
    ASSERT_GT(ps->particleCount(), 0);
    obj->transform().setPosition({10, 0, 0});
    frames(2);
    // The front particle is the oldest, born before the move; the back one is the newest, born
    // after it.
    EXPECT_EQ(ps->particles().front().position, (Vector3{0, 0, 0}));
    EXPECT_EQ(ps->particles().back().position, (Vector3{10, 0, 0}));
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    // The lambda returns by value, so the first run's particles outlive the reset that begins the
    // second. Reset, seed and load come in the same order both times, since the seed must be in
    // place before anything is emitted.
    auto run = [&] {
        Engine::resetAll();
        Random::seed(42);
        make(60);
        runSeconds(0.5f);
        return ps->particles();
    };
    std::vector<ParticleSystem::Particle> a = run();
    std::vector<ParticleSystem::Particle> b = run();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationPlaysAgain) {
    make(60);
    runSeconds(0.5f);
    obj->setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    obj->setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // One, not two: switching off and on must not leave the system counted twice.
    EXPECT_EQ(presentation::liveParticleSystems(), 1u);
}
