#pragma once
// ScrollRect: a scroll view. Dragging on it (or on anything inside it that does not take drags
// itself) moves `content` inside the viewport (`viewport`, else the scroll view's own rectangle)
// along the enabled axes; each wheel notch scrolls `scrollSensitivity` units (about one row of a
// list; a touchpad's fraction of a notch scrolls that fraction). Movement beyond the content's
// edges is free (unrestricted), clamped, or elastic: stretched with resistance while dragging and
// springing back in `elasticity` seconds after. Released with speed, the content glides on with
// inertia, its velocity multiplied by `decelerationRate` each second. Motion runs in LateUpdate on
// unscaled time.
//
// The content follows the pointer from the press point, so it stays under the finger.
//
// Normalized positions run from 0 (bottom, left: the content's lower or left end in view) to 1
// (top, right). Content smaller than the viewport counts as viewport-sized, placed by its pivot.
// `onValueChanged` is raised in LateUpdate with the normalized position whenever the content or
// viewport moved or resized since the last time. Disabling the component ends a drag and stops it.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Content units one wheel notch moves: a row of a phone-sized list, in reference units.
    float scrollSensitivity = 96;
    Event<Vec2> onValueChanged;

    [[nodiscard]] RectTransform* ViewRect() const;
    [[nodiscard]] Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    [[nodiscard]] bool IsDragging() const { return dragging_; }

    [[nodiscard]] Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    [[nodiscard]] float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    // The viewport's rectangle and the content's box, both in the viewport's local space.
    [[nodiscard]] Rect ViewBounds() const;
    [[nodiscard]] Rect ContentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    [[nodiscard]] float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    // How far the content must move (after moving it by delta) to sit within its limits.
    [[nodiscard]] Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void RememberState();

    bool dragging_ = false;
    bool scrolling_ = false;
    Vec2 velocity_;
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    Rect prevView_, prevContent_;
};

}  // namespace engine
