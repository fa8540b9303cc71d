#pragma once
// LayoutGroup: the base of components that place their object's children. The children it places
// are the active ones with a rect transform that do not ignore layout, in sibling order. Placed
// children are anchored to the group's top-left corner; positions run from the padding's edge,
// vertically downwards. `childAlignment` places content smaller than the group. A group also
// reports its content's sizes as a layout element, so groups nest and size fitters can follow.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    [[nodiscard]] float Horizontal() const { return left + right; }
    [[nodiscard]] float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float MinWidth() const override { return totalMin_[0]; }
    [[nodiscard]] float PreferredWidth() const override { return totalPreferred_[0]; }
    [[nodiscard]] float FlexibleWidth() const override { return totalFlexible_[0]; }
    [[nodiscard]] float MinHeight() const override { return totalMin_[1]; }
    [[nodiscard]] float PreferredHeight() const override { return totalPreferred_[1]; }
    [[nodiscard]] float FlexibleHeight() const override { return totalFlexible_[1]; }

protected:
    void Awake() override;
    [[nodiscard]] RectTransform* GetRectTransform() const;
    [[nodiscard]] const std::vector<RectTransform*>& RectChildren() const { return children_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    [[nodiscard]] float TotalMin(int axis) const { return totalMin_[axis]; }
    [[nodiscard]] float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    [[nodiscard]] float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // The offset from the group's start edge (left, or top) at which content of the given size
    // (without padding) begins, by the alignment.
    [[nodiscard]] float StartOffset(int axis, float requiredWithoutPadding) const;
    // 0 (left or top) to 1 (right or bottom).
    [[nodiscard]] float AlignmentOnAxis(int axis) const;
    // Places a child `pos` from the start edge; with a size, sizes it too.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

private:
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
