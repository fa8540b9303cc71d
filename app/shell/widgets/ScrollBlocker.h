#pragma once
// ScrollBlocker: keeps drags on its element from reaching an enclosing scroll view. The event
// system hands a drag to the nearest drag handler at or above the pressed element, so taking the
// drag here (and doing nothing with it) leaves the scroll view where it is. Presses and clicks
// still reach the element's own controls.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace shell {

class ScrollBlocker : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace shell
