// Cost of a frame with a physics step over 1000 moving colliders, half of them pooled and cycled
// through the pool every frame, and the heap allocations of such a steady-state frame.
#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kColliders = 1000;
constexpr float kFieldX = 40, kFieldZ = 60; // half sizes of the play field

// Circles around its anchor, by writing its transform in every physics step.
struct Orbiter : Component {
    Vector3 anchor;
    float radius = 2, speed = 1, phase = 0;
    void onPhysicsStep() override {
        phase += speed * Time::deltaTime();
        transform().setPosition(anchor + Vector3{std::cos(phase), 0, std::sin(phase)} * radius);
    }
};

// Counts what the contact callbacks would react to, as the game's hit components do.
struct HitCounter : Component {
    static inline long long enters = 0, exits = 0;
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerExit(Collider&) override { ++exits; }
    void onCollisionEnter(Collider&) override { ++enters; }
};

float spread(int i, int salt, float half) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (static_cast<float>(h % 10000u) / 10000.0f * 2.0f - 1.0f) * half;
}

const Template pooledShot{"BenchPooledShot", [](GameObject& root) {
                              auto& c = root.addComponent<SphereCollider>();
                              c.radius = 0.4f;
                              c.isTrigger = true;
                              root.addComponent<Orbiter>();
                              root.addComponent<HitCounter>();
                          }};

// Gives back and hands out again a slice of the pooled copies every frame, going round them all.
struct Cycler : Component {
    std::vector<Ref<GameObject>> live;
    int perFrame = 0, next = 0, round = 0;
    void onFrame() override {
        ObjectPool* pool = Pool::get(pooledShot);
        for (int k = 0; k < perFrame; ++k) {
            int i = next;
            next = (next + 1) % static_cast<int>(live.size());
            pool->giveBack(*live[i]);
            ++round;
            Vector3 at{spread(i, round, kFieldX), 5, spread(i, round + 7, kFieldZ)};
            GameObject* g = pool->handOut(at, Quaternion::identity());
            // Circling from where it was handed out, as a shot flies on from its muzzle.
            auto* o = g->getComponent<Orbiter>();
            o->anchor = at - Vector3{std::cos(o->phase), 0, std::sin(o->phase)} * o->radius;
            live[i] = g;
        }
    }
};

// Casts camera rays through the field each frame, as the finger pick and the beams do.
struct RayCaster : Component {
    static inline long long hits = 0;
    int perFrame = 0;
    float x = 0;
    void onFrame() override {
        for (int k = 0; k < perFrame; ++k) {
            x = x > kFieldX ? -kFieldX : x + 1.37f;
            RaycastHit hit;
            hits += Physics::raycast({x, 30, x}, {0, -1, 0}, hit, 500) ? 1 : 0;
        }
    }
};

Cycler* gCycler = nullptr;
RayCaster* gRays = nullptr;

void buildWorld(int cycledPerFrame, int raysPerFrame = 0) {
    Engine::resetAll();
    SceneManager::registerScene("PhysicsBench", [](Scene& s) {
        s.create("pool").addComponent<PoolManager>();
        // The play area's volume encloses everything, as in the stages.
        GameObject& bounds = s.create("limiteEscenario");
        auto& b = bounds.addComponent<BoxCollider>();
        b.size = {2 * kFieldX + 10, 10, 2 * kFieldZ + 10};
        b.isTrigger = true;
        bounds.addComponent<HitCounter>();
        for (int i = 0; i < kColliders / 2; ++i) {
            GameObject& g = s.create("mover");
            Vector3 at{spread(i, 1, kFieldX), 5, spread(i, 2, kFieldZ)};
            g.transform().setPosition(at);
            switch (i % 3) {
            case 0: {
                auto& c = g.addComponent<BoxCollider>();
                c.size = {1.5f, 1, 1};
                c.isTrigger = (i % 2) == 0;
                g.transform().setEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
                break;
            }
            case 1: {
                auto& c = g.addComponent<SphereCollider>();
                c.radius = 0.6f;
                c.isTrigger = (i % 2) == 0;
                break;
            }
            default: {
                auto& c = g.addComponent<CapsuleCollider>();
                c.direction = 2;
                c.height = 2;
                c.radius = 0.4f;
                c.isTrigger = (i % 2) == 0;
                break;
            }
            }
            auto& o = g.addComponent<Orbiter>();
            o.speed = 0.5f + static_cast<float>(i % 7) * 0.3f;
            o.phase = static_cast<float>(i);
            o.anchor = at - Vector3{std::cos(o.phase), 0, std::sin(o.phase)} * o.radius;
            g.addComponent<HitCounter>();
        }
        gCycler = &s.create("cycler").addComponent<Cycler>();
        gRays = &s.create("rays").addComponent<RayCaster>();
    });
    SceneManager::loadScene("PhysicsBench");
    ObjectPool* pool = Pool::get(pooledShot);
    gCycler->perFrame = cycledPerFrame;
    gRays->perFrame = raysPerFrame;
    for (int i = 0; i < kColliders / 2; ++i) {
        Vector3 at{spread(i, 3, kFieldX), 5, spread(i, 4, kFieldZ)};
        GameObject* g = pool->handOut(at, Quaternion::identity());
        auto* o = g->getComponent<Orbiter>();
        o->speed = 1.5f;
        o->anchor = at - Vector3{std::cos(o->phase), 0, std::sin(o->phase)} * o->radius;
        gCycler->live.push_back(g);
    }
}

// One frame of 0.02 s: exactly one physics step, then the frame phases.
void BM_PhysicsFrame(benchmark::State& state) {
    Log::setEcho(false);
    buildWorld(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 300; ++i) FrameLoop::tick(Time::fixedDeltaTime); // reach steady state
    long long entersBefore = HitCounter::enters, exitsBefore = HitCounter::exits;
    measuredFrames(state, [] { FrameLoop::tick(Time::fixedDeltaTime); });
    double frames = static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(PhysicsWorld::get().colliderCount());
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::get().pairCount());
    state.counters["enters_per_frame"] = static_cast<double>(HitCounter::enters - entersBefore) / frames;
    state.counters["exits_per_frame"] = static_cast<double>(HitCounter::exits - exitsBefore) / frames;
    Engine::resetAll();
}
// Arguments: pooled copies cycled per frame (a tenth of them, or all of them), camera rays per frame.
BENCHMARK(BM_PhysicsFrame)
    ->ArgNames({"cycled", "rays"})
    ->Args({50, 0})
    ->Args({500, 0})
    ->Args({50, 4})
    ->Unit(benchmark::kMicrosecond);

// A camera ray and an in-plane ray among the same colliders; each ray first brings all 1001 up to date.
void BM_Raycast(benchmark::State& state) {
    Log::setEcho(false);
    buildWorld(0);
    for (int i = 0; i < 60; ++i) FrameLoop::tick(Time::fixedDeltaTime);
    long long allocsBefore = allocationCount();
    int hits = 0;
    float x = 0;
    for (auto _ : state) {
        RaycastHit hit;
        x = x > kFieldX ? -kFieldX : x + 0.37f;
        hits += Physics::raycast({x, 30, 0}, {0, -1, 0}, hit, 500) ? 1 : 0;
        hits += Physics::raycast({x, 5, -kFieldZ}, {0, 0, 1}, hit) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocationCount() - allocsBefore) / static_cast<double>(state.iterations());
    Engine::resetAll();
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
