/*
 * Keeps two flags, pressed and hovered, fed by pointer events, and turns them into a tint on the
 * target graphic. The state is not stored: it is worked out from the flags and the interactability
 * each time the tint is applied. Events apply it at once, and LateUpdate repeats it each frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectTransform::Ensure(GetSceneObject());
    // A graphic that is already assigned is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Cleared so that a press or hover cut short by disabling does not show again on enabling.
    pressed_ = false;
    hovered_ = false;
    ApplyTransition();
}

// Interactability may change through fields and canvas groups at any time.
void Selectable::LateUpdate() {
    ApplyTransition();
}

RectTransform* Selectable::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

SelectionState Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides the hover, so a held
    // control stays pressed when the pointer leaves it.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition != SelectionTransition::ColorTint) {
        // Removes the tint left by an earlier state when the transition is switched off.
        g->SetTint(Color::White());
        return;
    }
    switch (CurrentState()) {
        case SelectionState::Normal:
            g->SetTint(colors.normalColor);
            break;
        case SelectionState::Highlighted:
            g->SetTint(colors.highlightedColor);
            break;
        case SelectionState::Pressed:
            g->SetTint(colors.pressedColor);
            break;
        case SelectionState::Disabled:
            g->SetTint(colors.disabledColor);
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Recorded even when not interactable; CurrentState masks it until interaction is allowed.
    pressed_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTransition();
}

}  // namespace engine
