/*
 * Accepts a left press, fires the animator's trigger at once and starts two independent real-time
 * waits: one invokes onClick, the other lifts the block.
 */
#include "app/game/menus/RealtimeButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void RealtimeButton::Start() {
    AnimatedButton::Start();
    blocked = false;
    pressAnimator = GetComponent<engine::Animator>();
}

void RealtimeButton::OnDisable() {
    AnimatedButton::OnDisable();
    blocked = false;
}

void RealtimeButton::OnPointerClick(engine::PointerEventData& e) {
    if (!Interactable || e.button != engine::PointerButton::Left || blocked) return;
    if (!IsActiveAndEnabled()) return;
    // Set before the routines start, so a second click arriving before either wait ends is
    // refused.
    blocked = true;
    if (engine::Animator* a = pressAnimator.Get()) a->SetTrigger(PressedTrigger);
    StartRoutine(ActLater());
    StartRoutine(UnblockLater());
}

engine::Routine RealtimeButton::ActLater() {
    co_await engine::WaitForSecondsRealtime(ActionDelay);
    onClick.Invoke();
}

engine::Routine RealtimeButton::UnblockLater() {
    co_await engine::WaitForSecondsRealtime(BlockDuration);
    blocked = false;
}

}  // namespace game
