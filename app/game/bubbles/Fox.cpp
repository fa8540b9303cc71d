/*
 * Fires triggers on two separate animators. The body's is looked up on the object in Awake, while
 * the arms' must be assigned from outside.
 */
#include "app/game/bubbles/Fox.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void Fox::Awake() {
    bodyAnimator = GetComponent<engine::Animator>();
}

void Fox::PlayHappyAnimation() {
    if (engine::Animator* a = bodyAnimator.Get()) a->SetTrigger("Happy");
}

void Fox::PlaySadAnimation() {
    if (engine::Animator* a = bodyAnimator.Get()) a->SetTrigger("Sad");
}

void Fox::PlayShootingAnimation() {
    if (engine::Animator* a = armsAnimator.Get()) a->SetTrigger("Shooting");
}

}  // namespace game
