#pragma once
// ParticleSystem: a simple emitter of particles simulated in world space. While playing it emits
// `emissionRate` particles a second (and `burstCount` at the start of every cycle) at its object's
// world position, each flying off at `startSpeed` in a random direction within `spreadAngle` of
// +y, living `startLifetime` seconds and fading out when `fadeOut` is set. A cycle lasts `duration`
// seconds; a looping system starts the next one, another stops emitting and ends once its last
// particle has expired. With playOnAwake it plays each time it is enabled; disabling it stops it
// and clears its particles. Particles move with the scaled frame time in Update.
//
// Drawing: ActiveSystems() lists every enabled system (in order of enabling); a renderer reads
// each one's Particles() — position, size, colour and alpha — once per frame. Main thread only.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size = 1;
    Color color;      // the start colour
    float alpha = 1;  // colour alpha, faded over the lifetime when the system fades out
    float age = 0;    // seconds
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    bool playOnAwake = true;
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    float emissionRate = 10;  // particles a second
    int burstCount = 0;       // particles at the start of every cycle
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float spreadAngle = 360;    // degrees around +y in the xy plane; 0 shoots straight up
    float gravityModifier = 0;  // times (0, -9.81) world units a second squared
    bool fadeOut = true;
    int maxParticles = 1000;
    uint32_t seed = 1;  // the system's own random numbers: effects never disturb the game's

    ~ParticleSystem() override;

    void Play();
    // Stops emitting; the particles already out live on until they expire.
    void Stop();
    // Removes every particle at once.
    void Clear();
    // Emits `count` particles now (within maxParticles).
    void Emit(int count);
    // Playing: emitting, or a finished cycle's particles still alive.
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsEmitting() const { return emitting_; }
    [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
    [[nodiscard]] size_t ParticleCount() const { return particles_.size(); }

    // Runs the simulation for `seconds` as a frame does.
    void Simulate(float seconds);

    // Enabled systems, for the renderer; transient: read it, do not keep it across frames.
    [[nodiscard]] static const std::vector<ParticleSystem*>& ActiveSystems();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Spawn();
    void Register();
    void Unregister();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool cycleStarted_ = false;
    double cycleTime_ = 0;  // seconds into the current cycle
    int64_t emitted_ = 0;   // particles of the rate emitted in this cycle
    std::minstd_rand random_;
    bool seeded_ = false;
};

}  // namespace engine
