/*
 * Holds an on/off state, shows it through a graphic's alpha and keeps a toggle group informed.
 * Clicks and setters meet in Set, which may refuse to switch off, then stores, draws, tells the
 * group and notifies listeners, in that order. Group membership follows the enabled state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() = default;

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // The group reference is kept, so OnEnable can register again.
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        // Joining while on counts as being switched on, so the group hears of it.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    // Skips only the toggle's own event; the group is still told.
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    // The last toggle of a group that must keep one on stays on.
    if (!on && g && !g->allowSwitchOff && IsActiveAndEnabled() && g->ActiveToggles().size() == 1 &&
        g->ActiveToggles().front() == this)
        return;
    isOn_ = on;
    UpdateGraphic();
    if (on && g && IsActiveAndEnabled()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetRenderedAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
