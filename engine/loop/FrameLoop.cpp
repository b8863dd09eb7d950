/*
 * Advances the clocks, runs the fixed physics steps that the accumulated scaled time allows, then
 * goes through the per-frame phases once.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/core/Component.h"
#include "engine/core/MotionBlend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/PresentationSystems.h"
#include "engine/scene/SceneManager.h"

void FrameLoop::tick(float frameSeconds) {
    Runtime& rt = Runtime::get();
    rt.beginFrame();
    Time::unscaledDeltaTime_ = frameSeconds;
    Time::realTime_ += frameSeconds;
    // At time scale 0 the game clock and accumulator stand still, while real time and the frame
    // callbacks go on.
    float dt = frameSeconds * Time::timeScale_;
    Time::deltaTime_ = dt;
    Time::time_ += dt;
    ++Time::frameCount_;

    physicsAccumulator_ += static_cast<double>(dt);
    int steps = 0;
    // A 0.1 s frame at scale 1 runs five steps; the tiny tolerance keeps rounding from delaying a
    // step that is due.
    while (physicsAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < Time::maxStepsPerFrame) {
        physicsAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        MotionBlend::beginStep();
        rt.runPendingStarts();
        Time::inPhysics_ = true;
        rt.runCallbacks(Phase::PhysicsStep);
        PhysicsWorld::get().step();
        Time::inPhysics_ = false;
    }
    // After a 0.5 s frame, eight steps use 0.16 s and the other 0.34 s is dropped.
    if (steps == Time::maxStepsPerFrame && physicsAccumulator_ > Time::fixedDeltaTime)
        physicsAccumulator_ = 0; // drop what a very long frame could not catch up

    rt.runPendingStarts();
    rt.runCallbacks(Phase::Frame);
    rt.runRoutines();
    rt.runInvokes();
    updatePresentation(dt, frameSeconds);
    rt.runPendingStarts();
    rt.runCallbacks(Phase::LateFrame);
    beginGuiPass();
    rt.runCallbacks(Phase::GUI);
    rt.endFrame();
    SceneManager::processFrameEnd();
    // With 0.005 s left over, this passes 0.25 of a step.
    MotionBlend::endFrame(static_cast<float>(physicsAccumulator_ / Time::fixedDeltaTime));
}
