#pragma once
// Button: raises `onClick` when clicked with the primary button (a touch counts) while it is
// interactable. Subclasses may override OnPointerClick to add their own rules.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks the button from code, as a click would (nothing when not interactable).
    void Press();
};

}  // namespace engine
