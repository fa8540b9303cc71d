#pragma once
// RectTransform: the transform of a user-interface element. Besides the position, rotation and
// scale of a Transform it holds a rectangle placed relative to its parent's rectangle: the anchors
// (fractions of the parent's rectangle, min and max), the pivot (a fraction of its own rectangle),
// the anchored position (the pivot's offset from the anchor reference point) and the size delta
// (its size minus the anchors' span). The local position always follows from these, so parents
// that resize move and stretch their children at once, and a new parent re-places the rectangle.
// A parent that is not a rect transform counts as a zero rectangle at its origin. A new rect
// transform is 100 x 100 with its anchors and pivot at the centre. User-interface components
// (canvases, graphics, controls, layout) give their object a rect transform at their creation
// hook when it has a plain one; builders should make such objects with Create.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class SceneObject;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    RectTransform() = default;

    // A new active object whose transform is a rect transform, its pivot on its anchors.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The object's rect transform, replacing a plain transform (keeping its local values) if
    // needed.
    static RectTransform* Ensure(SceneObject* object);

    [[nodiscard]] Vec2 AnchorMin() const;
    void SetAnchorMin(Vec2 v);
    [[nodiscard]] Vec2 AnchorMax() const;
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 Pivot() const;
    void SetPivot(Vec2 v);
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    [[nodiscard]] Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 v);
    // The lower-left and upper-right corners' offsets from their anchors.
    [[nodiscard]] Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 v);
    [[nodiscard]] Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 v);

    // The rectangle in the object's local space (the pivot is the origin).
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vec2 Size() const { return GetRect().size(); }
    // Corners in local or world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vec3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vec3, 4> GetWorldCorners() const;

    // Sets the size along an axis keeping the anchors (only the size delta changes).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Moves the rectangle: the anchored position follows the new local position.
    void SetLocalPosition(Vec3 p) override;
    void OnParentChanged() override;

    // The parent's rectangle in the parent's local space (zero when it has none).
    [[nodiscard]] Rect ParentRect() const;

private:
    void SyncFromLocal() const;
    // Recomputes the local position and size from the anchors; children follow when the
    // rectangle changed.
    void Apply();
    [[nodiscard]] Vec2 AnchorReference(const Rect& parent) const;
    [[nodiscard]] Vec2 ComputeSize(const Rect& parent) const;
    void ChildrenFollow();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 size_{100, 100};
    // A transform that replaced a plain one took its local position without going through the
    // setters; the anchored position is derived from it on first use.
    mutable bool synced_ = false;
};

}  // namespace engine
