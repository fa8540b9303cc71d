/*
 * Separates a button's press from its action so the animation can be seen first. A click passes
 * the input checks, sets the block, and starts two independent delays: one runs the action, the
 * other lifts the block.
 */
#include "app/game/common/AnimatedButton.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"

namespace game {

void AnimatedButton::Start() {
    blockInput = false;
    animator = GetComponent<engine::Animator>();
}

void AnimatedButton::OnDisable() {
    // A button disabled during the block accepts clicks again once enabled.
    blockInput = false;
}

void AnimatedButton::OnPointerClick(engine::PointerEventData& e) {
    if (!Interactable || e.button != engine::PointerButton::Left || blockInput) return;
    blockInput = true;
    Press();
    // Both delays count from the same click, so the action runs at 0.1 s and the block lasts about
    // 0.4 s more.
    StartRoutine(UnblockLater());
}

// Interactable and the input block are checked only in OnPointerClick, so a direct call passes
// both.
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

std::shared_ptr<const engine::AnimatorController> AnimatedButton::DipAnimation() {
    // Built on the first call and shared by all later callers, hence const.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState normal;
        normal.name = "Normal";
        normal.length = 1;
        normal.loop = true;
        engine::AnimatorState pressed;
        pressed.name = "Pressed";
        pressed.length = 0.2f;
        pressed.scale = {{0, 1}, {0.4f, 0.9f}, {1, 1}};
        c->AddState(normal).AddState(pressed);
        c->AddAnyStateTrigger(PressedTrigger, "Pressed");
        c->AddExitTransition("Pressed", "Normal");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace game
