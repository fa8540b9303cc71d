#pragma once
// PointerEventData: what the event system tells handlers about one pointer (the mouse with one of
// its buttons, or a finger). Positions are screen pixels, origin bottom-left. Handles read as
// null once their objects are destroyed. Handlers receive it by reference for the call only.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// A touch counts as the left (primary) button.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = -1;  // -1 - button for mouse buttons, the finger id for touches
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;  // movement since the previous frame
    Vec2 pressPosition;
    int clickCount = 0;

    Ref<SceneObject> pointerEnter;     // the object under the pointer
    Ref<SceneObject> pointerPress;     // receives the up (and click) of this press
    Ref<SceneObject> rawPointerPress;  // the object hit at the press
    Ref<SceneObject> pointerClick;     // the click handler chosen at the press
    Ref<SceneObject> pointerDrag;      // the drag handler of this press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    // Drag handlers may switch this off at the potential-drag call to start dragging at once.
    bool useDragThreshold = true;
    bool used = false;

    [[nodiscard]] bool IsPointerMoving() const { return delta.SqrLength() > 0; }
    // The camera of the canvas the press hit (null for overlays): converts this press's points.
    [[nodiscard]] Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    [[nodiscard]] Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
    void Use() { used = true; }
};

}  // namespace engine
