/*
 * Awake looks up the rectangles, canvas and animator once. A drag start stores an offset, and each
 * drag event adds it to the pointer's newly mapped position; when the mapping fails, offset and
 * element stay as they were.
 */
#include "app/stories/drag/DraggableUI.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace stories {

using engine::RectTransform;
using engine::Vec2;

void DraggableUI::Awake() {
    rectTransform = RectTransform::Ensure(GetSceneObject());
    // Null when the parent is missing or is no rectangle; the mapping then reports false.
    parentRect = dynamic_cast<RectTransform*>(rectTransform->Parent());
    canvas = GetComponentInParent<engine::Canvas>();
    animator = GetComponent<engine::Animator>();
}

void DraggableUI::OnPointerDown(engine::PointerEventData&) {
    FireDragTrigger();
}

void DraggableUI::OnPointerUp(engine::PointerEventData&) {
    FireDragTrigger();
}

void DraggableUI::OnBeginDrag(engine::PointerEventData& e) {
    Vec2 local;
    // An element at (100, 50) grabbed at (110, 45) gives the offset (-10, 5); with the pointer at
    // (210, 145) it is placed at (200, 150).
    if (TryGetLocalPointerPosition(e, local))
        pointerOffset = rectTransform->AnchoredPosition() - local;
}

void DraggableUI::OnDrag(engine::PointerEventData& e) {
    Vec2 local;
    if (TryGetLocalPointerPosition(e, local))
        rectTransform->SetAnchoredPosition(local + pointerOffset);
}

void DraggableUI::OnEndDrag(engine::PointerEventData&) {}

bool DraggableUI::TryGetLocalPointerPosition(const engine::PointerEventData& e,
                                             Vec2& position) const {
    position = {};
    const engine::Canvas* c = canvas.Get();
    const RectTransform* parent = parentRect.Get();
    if (!parent || !c || !rectTransform) return false;
    // An overlay canvas is mapped without a camera, other modes with the canvas's own.
    const engine::Camera* camera =
        c->EffectiveRenderMode() == engine::RenderMode::ScreenSpaceOverlay ? nullptr
                                                                           : c->worldCamera.Get();
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, e.position,
                                                                            camera, position);
}

void DraggableUI::FireDragTrigger() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(DragTrigger);
}

}  // namespace stories
