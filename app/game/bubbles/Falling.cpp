/*
 * Runs a bubble's fall from the first push to its return to the pool. Fall starts three things
 * side by side: the motion, which FixedUpdate carries on while the falling flag is set, the fade
 * of the visual, and the routine that hands back first the cover and then the bubble. OnEnable and
 * OnDisable undo these changes, so the same object can be taken from its pool again.
 */
#include "app/game/bubbles/Falling.h"

#include "app/game/bubbles/ColorBubble.h"
#include "app/game/common/GameplayConstants.h"
#include "app/game/systems/PooledObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void Falling::Awake() {
    if (engine::Transform* visual = GetTransform()->GetChild(0)) {
        spriteRenderer = visual->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    }
    circleCollider = GetComponent<engine::CircleCollider2D>();
    body = GetComponent<engine::Rigidbody2D>();
}

void Falling::OnEnable() {
    falling = false;
    // The last fall may have left the visual transparent and the collider off, so both are
    // restored for the next use.
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->SetAlpha(1);
    if (engine::CircleCollider2D* c = circleCollider.Get()) c->SetEnabled(true);
}

void Falling::OnDisable() {
    // A fade still running would otherwise dim the bubble after it comes out of its pool again.
    if (fade) fade->Kill();
    fade.reset();
}

void Falling::Fall() {
    falling = true;
    if (engine::CircleCollider2D* c = circleCollider.Get()) c->SetEnabled(false);
    const int side = engine::Random::Range(0, 2);
    const float horizontal = engine::Random::Range(GameplayConstants::FallingMinXForce,
                                                   GameplayConstants::FallingMaxXForce);
    const float vertical = engine::Random::Range(GameplayConstants::FallingMinYForce,
                                                 GameplayConstants::FallingMaxYForce);
    if (engine::Rigidbody2D* b = body.Get()) {
        // The drawn horizontal speed is used as it is for side 0 and negated otherwise; the
        // vertical one keeps its sign.
        b->SetVelocity({side == 0 ? horizontal : -horizontal, vertical});
    }
    // A second call must not leave two fades working on the same sprite.
    if (fade) fade->Kill();
    fade = engine::Sequence::Create();
    fade->AppendInterval(GameplayConstants::FallingFadeOutDelay);
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) {
        fade->Append(engine::Tweens::Fade(r, 0, GameplayConstants::FallingFadeOutDuration));
    }
    // The routine is started only on an object that is active in the scene.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ReturnToPool());
}

engine::Routine Falling::ReturnToPool() {
    auto* color = GetComponent<ColorBubble>();
    if (color && color->CoverType != CoverType::None) {
        // Cleared before the cover leaves, so the bubble no longer counts as covered during the
        // rest of its fall.
        color->CoverType = CoverType::None;
        if (engine::Transform* cover = GetTransform()->GetChild(1)) {
            PooledObject::ReturnToPool(cover->GetSceneObject());
        }
    }
    // Only the bubble waits; the cover above has already been handed back by now.
    co_await engine::WaitForSeconds(ReturnDelay);
    PooledObject::ReturnToPool(GetSceneObject());
}

void Falling::FixedUpdate() {
    if (!falling) return;
    engine::Rigidbody2D* b = body.Get();
    if (!b) return;
    // Scaling by the fixed step makes the gain a rate per second: with gravity -9.81, a multiplier
    // of 2 and a 0.02 s step, each step would add about -0.39 to the vertical speed.
    b->SetVelocity(b->Velocity() +
                   engine::Physics2D::Gravity() * (GameplayConstants::FallingGravityMultiplier *
                                                   engine::Time::FixedDeltaTime()));
}

}  // namespace game
