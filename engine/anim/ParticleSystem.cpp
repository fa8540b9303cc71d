/*
 * Turns elapsed time into particles and moves, fades and expires them. Update passes the frame
 * time to Simulate, which ages the existing particles, then emits new ones through Emit and Spawn.
 * playing_ and emitting_ are separate because a system that has finished emitting still plays
 * until its last particle is gone. Enabled systems sit in one shared registry, which they leave
 * when disabled or destroyed.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::ActiveSystems() {
    return Registry();
}

ParticleSystem::~ParticleSystem() {
    Unregister();
}

void ParticleSystem::Register() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void ParticleSystem::Unregister() {
    std::erase(Registry(), this);
}

void ParticleSystem::OnEnable() {
    Register();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Unregister();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    // A second Play while playing does not restart the cycle. After Stop it begins a new cycle,
    // but the random sequence continues, since seeding happens once.
    if (playing_) return;
    if (!seeded_) {
        random_.seed(seed);
        seeded_ = true;
    }
    playing_ = true;
    emitting_ = true;
    cycleStarted_ = false;
    cycleTime_ = 0;
    emitted_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        random_.seed(seed);
        seeded_ = true;
    }
    // Particles beyond maxParticles are dropped, not queued for later.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    // 90 degrees is +y. A spreadAngle of 60 gives angles from 60 to 120.
    float angle = (90 + unit(random_) * std::clamp(spreadAngle, 0.0f, 360.0f)) * kDeg2Rad;
    Particle p;
    p.position = GetTransform()->Position();
    p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * startSpeed;
    p.size = startSize;
    p.color = startColor;
    p.alpha = startColor.a;
    // The floor keeps the fade in Simulate from dividing by zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    float dt = std::max(seconds, 0.0f);
    // Particles already out age and move first; those emitted in this step start where they are.
    Vec3 gravity{0, -9.81f * gravityModifier * dt, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity;
        p.position += p.velocity * dt;
        p.alpha = fadeOut ? p.color.a * std::max(0.0f, 1 - p.age / p.lifetime) : p.color.a;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - 1e-6f; });

    if (emitting_) {
        const double cycle = std::max(double(duration), 0.01);  // a zero cycle would never end
        // One step can span several cycles: with duration 1 and looping on, a step of 2.5 seconds
        // runs two whole cycles and half of a third.
        double left = dt;
        while (emitting_) {
            if (!cycleStarted_) {
                cycleStarted_ = true;
                Emit(burstCount);
            }
            double step = std::min(left, cycle - cycleTime_);
            cycleTime_ += std::max(step, 0.0);
            left -= std::max(step, 0.0);
            // Counted from the cycle's start, so no fraction of a particle is lost between frames.
            auto due = static_cast<int64_t>(std::floor(cycleTime_ * emissionRate + 1e-6));
            // due is the cycle's total so far. At 10 a second, 0.25 seconds gives 2 and 0.31 gives
            // 3, so one more is emitted.
            if (due > emitted_) Emit(int(due - emitted_));
            // Takes due even if the cap refused some particles, so they are not made up later. The
            // max keeps the count from falling when the rate is lowered within a cycle.
            emitted_ = std::max(emitted_, due);
            if (cycleTime_ < cycle - 1e-9) break;
            if (!looping) {
                emitting_ = false;
                break;
            }
            cycleTime_ = 0;
            emitted_ = 0;
            cycleStarted_ = false;
            // When a step ends exactly on a cycle's end, the next burst waits for the following
            // step.
            if (left <= 0) break;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
