#include "app/game/common/AnimatedButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void AnimatedButton::Start() {
    blockInput = false;
    animator = GetComponent<engine::Animator>();
}

void AnimatedButton::OnDisable() {
    blockInput = false;
}

void AnimatedButton::OnPointerClick(engine::PointerEventData& e) {
    if (!Interactable || e.button != engine::PointerButton::Left || blockInput) return;
    blockInput = true;
    Press();
    StartRoutine(UnblockLater());
}

void AnimatedButton::Press() {
    if (!IsActiveAndEnabled()) return;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(PressedTrigger);
    StartRoutine(RunActionLater());
}

engine::Routine AnimatedButton::RunActionLater() {
    co_await engine::WaitForSeconds(ActionDelay);
    onClick.Invoke();
}

engine::Routine AnimatedButton::UnblockLater() {
    co_await engine::WaitForSeconds(BlockDuration);
    blockInput = false;
}

}  // namespace game
