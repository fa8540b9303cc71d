#pragma once
// HoldButton: an on-screen button that reports its press and its release rather than a click, for
// controls that act while held (the aim buttons). A release is reported once per press, also when
// the pointer left the button first or the button is switched off while held.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class HoldButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    engine::Event<> onDown;
    engine::Event<> onUp;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    [[nodiscard]] bool IsHeld() const { return held; }

protected:
    void OnDisable() override;

private:
    void Release();
    bool held = false;
};

}  // namespace game
