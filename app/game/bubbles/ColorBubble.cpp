/*
 * Drives the parts of a colour bubble that must survive reuse from a pool: the visual's scale, the
 * cover state and the blink timer. The scale is read once in Awake and put back on both enable and
 * disable, so an animation or tween cut short cannot leave the visual at a wrong size.
 */
#include "app/game/bubbles/ColorBubble.h"

#include "app/game/common/GameplayConstants.h"
#include "app/game/common/UpdateVisibility.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ColorBubble::ShowExplosionFx(FxPool* fxPool) {
    if (fxPool) PlaceEffect(fxPool->GetColorBubbleParticlePool(Type));
}

bool ColorBubble::Visible() const {
    engine::Transform* visual = GetTransform()->GetChild(0);
    if (!visual) return false;
    // A visual without a tracker counts as not visible.
    auto* tracker = visual->GetSceneObject()->GetComponent<UpdateVisibility>();
    return tracker && tracker->Visible;
}

void ColorBubble::Awake() {
    Bubble::Awake();
    childTransform = GetTransform()->GetChild(0);
    if (childTransform) originalScale = childTransform->LocalScale();
}

void ColorBubble::OnEnable() {
    Bubble::OnEnable();
    if (engine::Transform* child = childTransform.Get()) child->SetLocalScale(originalScale);
    // A reused bubble starts uncovered; the cover type has to be set after the object is enabled,
    // or this line would wipe it.
    CoverType = game::CoverType::None;
}

void ColorBubble::OnDisable() {
    Bubble::OnDisable();
    if (engine::Transform* child = childTransform.Get()) child->SetLocalScale(originalScale);
    // A bubble given back with its cover still attached gives the cover back too; a cover without
    // a pool record stays where it is.
    if (GetTransform()->ChildCount() >= 2) {
        PooledObject::ReturnToPool(GetTransform()->GetChild(1)->GetSceneObject());
    }
}

void ColorBubble::Update() {
    accTime += engine::Time::DeltaTime();
    if (accTime < GameplayConstants::BubbleBlinkRate) return;
    accTime = 0;
    // Each time the blink interval has passed, one draw decides; only a 0 blinks, so bubbles do
    // not all blink in step.
    if (engine::Random::Range(0, 2) != 0) return;
    if (engine::Transform* visual = GetTransform()->GetChild(0)) {
        if (auto* animator = visual->GetSceneObject()->GetComponent<engine::Animator>()) {
            animator->SetTrigger(BlinkTrigger);
        }
    }
}

}  // namespace game
