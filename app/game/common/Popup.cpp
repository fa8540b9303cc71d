/*
 * Ties a popup's lifetime to its screen's stacks: Close removes the entry before destroying the
 * object, and OnDestroy removes one that is still there.
 */
#include "app/game/common/Popup.h"

#include "app/game/common/BaseScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace game {

void Popup::Awake() {
    animator = GetComponent<engine::Animator>();
}

void Popup::Start() {
    OnOpen.Invoke();
}

engine::Animator* Popup::GetAnimator() const {
    return animator.Get();
}

void Popup::Close() {
    if (closing_) return;
    // Set before OnClose is raised, so a listener that calls Close again returns at the guard
    // instead of recursing.
    closing_ = true;
    OnClose.Invoke();
    if (BaseScreen* screen = ParentScreen.Get()) screen->ClosePopup(GetSceneObject());
    // Last: without a delay outside a frame the object (and this component) goes at once.
    if (engine::Animator* a = animator.Get()) {
        a->Play(CloseState);
        engine::Destroy(GetSceneObject(), CloseAnimationDuration);
    } else {
        engine::Destroy(GetSceneObject());
    }
}

void Popup::OnDestroy() {
    if (BaseScreen* screen = ParentScreen.Get()) screen->ForgetPopup(GetSceneObject());
}

}  // namespace game
