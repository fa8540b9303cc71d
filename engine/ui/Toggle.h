#pragma once
// Toggle: an on/off control. A click flips it (within its group's rules); `onValueChanged` is
// raised with the new value whenever the value changes, except through SetIsOnWithoutNotify. Its
// `graphic` (a check mark) is drawn only while it is on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] ToggleGroup* Group() const { return group_.Get(); }
    // Joins a group (null leaves it); joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
