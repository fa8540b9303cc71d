#pragma once
// DraggableUI: lets the player drag a user-interface element of a story screen. The element
// follows the pointer in its parent's rectangle, keeping the point where it was grabbed under the
// pointer, without any clamping (it may leave its parent). Its animator, when it has one, gets
// the trigger "Drag" when a pointer goes down on it and again when it comes up. Without a parent
// rectangle or a canvas above it the element does not move.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Canvas;
class RectTransform;
}  // namespace engine

namespace stories {

class DraggableUI : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr const char* DragTrigger = "Drag";

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Element position minus pointer position, in the parent's space, as of the last drag start
    // that found the pointer.
    [[nodiscard]] engine::Vec2 PointerOffset() const { return pointerOffset; }

protected:
    void Awake() override;

private:
    // The event's screen point in the parent's local space; false without a parent rectangle or
    // canvas, or when the point cannot be mapped.
    bool TryGetLocalPointerPosition(const engine::PointerEventData& e,
                                    engine::Vec2& position) const;
    void FireDragTrigger();

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> parentRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Vec2 pointerOffset;
    engine::Ref<engine::Animator> animator;
};

}  // namespace stories
