// A simple particle emitter simulated by the engine and drawn by the platform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class ParticleSystem : public Component {
public:
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10; // particles per second
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
    };

    Emission emission;
    // Look and motion.
    float startLifetime = 0.6f;
    float lifetimeJitter = 0.2f;  // fraction
    float startSpeed = 2.0f;
    float speedJitter = 0.3f;     // fraction
    float startSize = 0.3f;
    float endSize = 0.0f;
    Color startColor{1, 0.8f, 0.3f, 1};
    Color endColor{1, 0.2f, 0.0f, 0};
    Vector3 direction{0, 0, -1};  // local emission direction
    float spreadDegrees = 15;     // half-angle of the emission cone in the x-z plane
    float shapeRadius = 0.05f;    // emission disc radius
    float drag = 0;               // velocity loss per second (fraction)
    bool worldSpace = true;       // particles stay where they were emitted; else positions are local to the object
    bool additive = true;         // glows: drawn with additive blending
    bool flash = false;           // a bright flash: drawn fainter when the player asks for reduced flashes
    // Playback.
    bool looping = true;
    float duration = 1.0f;        // seconds of emission for non-looping systems
    bool playOnEnable = true;
    int burstCount = 0;           // particles emitted at once on play
    int maxParticles = 128;

    // Starts emitting from the beginning (with the burst); a system already playing carries on.
    void play();
    // Stops emitting; live particles fade out unless cleared.
    void stop(bool clearParticles = false);
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emission.enabled && (looping || elapsed_ < duration); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advanced by the engine each frame.
    void simulate(float dt);

    void onBuilt() override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void spawn();

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
};
