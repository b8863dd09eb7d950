// The frame loop: one frame of the engine, across core, physics, presentation and scenes, in a fixed order.
//
// One frame: (input, fed by the caller) -> fixed steps (physics-step callbacks, contacts, trigger/collision
// callbacks) -> frame callbacks -> routines and repeating calls -> presentation (animators, particles)
// -> late frame -> GUI pass -> deferred destroys -> scene activation.
#pragma once

class FrameLoop {
public:
    // Runs one frame of `frameSeconds` of real time.
    static void tick(float frameSeconds);
    // Forgets the part of a physics step that earlier frames left over.
    static void reset() { physicsAccumulator_ = 0; }

private:
    static inline double physicsAccumulator_ = 0;
};
