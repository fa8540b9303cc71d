#pragma once
// IPlayerBubbles: what the game logic asks of the player's side of a turn: the last shot, the
// bubbles left, the energy orb, and the hooks that end a special shot or the level.
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Bubble;

class IPlayerBubbles {
public:
    virtual ~IPlayerBubbles() = default;

    // The bubble of the last shot (the centre of the pop rings) and its aim direction (z 0).
    [[nodiscard]] virtual Bubble* LastShotBubble() const = 0;
    [[nodiscard]] virtual engine::Vec3 LastShotDir() const = 0;
    [[nodiscard]] virtual int NumBubblesLeft() const = 0;
    // A bubble still waits at the launcher.
    [[nodiscard]] virtual bool HasBubblesLeftToShoot() const = 0;
    // The particles that play while the energy orb is full (may be null).
    [[nodiscard]] virtual engine::ParticleSystem* EnergyOrbParticles() const = 0;

    // Every resolution, pop or fall, fills the orb a step.
    virtual void FillEnergyOrb() = 0;
    // The energy or booster bubble's shot has resolved.
    virtual void OnSpecialBubbleShot() = 0;
    // A win with bubbles left: count them down, then the win popup.
    virtual void PlayEndOfGameSequence() = 0;
    virtual void OnGameContinued() = 0;
};

}  // namespace game
