/*
 * Keeps the member list behind a toggle group and turns members off through Toggle::Set with
 * notification on. Entries are Refs that may have gone null, so they are tested before use.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Null entries go too, so dead members do not pile up.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Walks a copy, because change handlers may register or unregister toggles and so invalidate
    // iterators into toggles_.
    auto members = toggles_;
    for (auto& r : members)
        if (Toggle* t = r.Get(); t && t != on && t->IsOn()) t->Set(false, true);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& r) { return r && r->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    auto members = toggles_;
    for (auto& r : members)
        if (Toggle* t = r.Get()) t->Set(false, true);
}

}  // namespace engine
