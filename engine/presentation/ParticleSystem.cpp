#include "engine/presentation/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/presentation/PresentationSystems.h"

#include <algorithm>
#include <cmath>

void ParticleSystem::onBuilt() { particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0))); }
void ParticleSystem::onCreate() { onBuilt(); }

void ParticleSystem::onEnable() {
    presentation::track(*this);
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    // A pooled effect comes back fresh.
    stop(true);
    presentation::untrack(*this);
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    if (burstCount > 0) emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitCarry_ = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    // Growing the limit at run time costs one allocation; the steady state costs none.
    size_t cap = static_cast<size_t>(std::max(maxParticles, 0));
    if (particles_.capacity() < cap) particles_.reserve(cap);
    for (int i = 0; i < count && particles_.size() < cap; ++i) spawn();
}

void ParticleSystem::spawn() {
    Particle p;
    // A point on the emission disc, and a direction inside the cone, both in the x-z plane.
    float ang = Random::range(0.0f, 2.0f * Mathf::PI);
    float r = shapeRadius * std::sqrt(Random::value());
    Vector3 offset{std::cos(ang) * r, 0, std::sin(ang) * r};
    float spread = Random::range(-spreadDegrees, spreadDegrees);
    Vector3 dir = Quaternion::angleAxis(spread, Vector3::up()) * direction.normalized();
    float speed = startSpeed * (1.0f + speedJitter * Random::range(-1.0f, 1.0f));
    p.lifetime = std::max(0.01f, startLifetime * (1.0f + lifetimeJitter * Random::range(-1.0f, 1.0f)));
    p.size = startSize;
    if (worldSpace) {
        const Transform& t = transform();
        Quaternion rot = t.rotation();
        p.position = t.position() + rot * offset;
        p.velocity = rot * dir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return; // frozen with the game clock

    float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position += p.velocity * dt;
        p.velocity = p.velocity * keep;
        float f = p.age / p.lifetime;
        p.size = startSize + (endSize - startSize) * f;
        ++i;
    }

    if (playing_) {
        // A one-shot system only emits for the part of the frame that is still inside its duration.
        float emitDt = looping ? dt : std::clamp(duration - elapsed_, 0.0f, dt);
        if (emission.enabled && emission.rateOverTime > 0 && emitDt > 0) {
            emitCarry_ += emission.rateOverTime * emitDt;
            int n = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(n);
            emit(n);
        }
        elapsed_ += dt;
        // A finished one-shot stops playing once its last particle is gone.
        if (!looping && elapsed_ >= duration && particles_.empty()) playing_ = false;
    }
}
