// Frame time, fixed physics steps, game time and the time scale.
#pragma once

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f; // one physics step
    static constexpr int maxStepsPerFrame = 8;     // a long frame catches up at most this much

    // Frame time (scaled); inside a physics step or contact callback, the step length.
    static float deltaTime() { return inPhysics_ ? (timeScale_ > 0 ? fixedDeltaTime : 0.0f) : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Game time: scaled seconds since the app started; scene loads do not reset it.
    static float time() { return static_cast<float>(time_); }
    static double timePrecise() { return time_; }
    static float realtimeSinceStartup() { return static_cast<float>(realTime_); }
    static double realtimePrecise() { return realTime_; }
    static long long frameCount() { return frameCount_; }
    static bool inPhysicsStep() { return inPhysics_; }

    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Seconds since the Unix epoch, for the few places that want wall-clock time.
    static double wallClock();

    static void reset();

private:
    friend class Runtime;
    friend class FrameLoop; // advances the clocks
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double realTime_ = 0;
    static inline long long frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline bool inPhysics_ = false;
};
