#pragma once
// Falling: the fall of a bubble cut off from the top row. Fall switches the collider off, throws
// the bubble up and to a random side, fades its visual out (after FallingFadeOutDelay, over
// FallingFadeOutDuration), gives a colour bubble's cover back at once and the bubble itself 2 s
// later. While falling the body gains FallingGravityMultiplier times the world's gravity each
// fixed step, on top of any gravity the body has itself (bubble bodies are kinematic: none).
// Object layout: a Rigidbody2D and the bubble's CircleCollider2D on the object, the visual's
// SpriteRenderer on child 0.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Falling : public engine::Component {
public:
    static constexpr float ReturnDelay = 2;

    void Fall();
    [[nodiscard]] bool IsFalling() const { return falling; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    engine::Routine ReturnToPool();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::Rigidbody2D> body;
    bool falling = false;
    engine::SequencePtr fade;
};

}  // namespace game
