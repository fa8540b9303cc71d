/*
 * Gives layout groups their shared base: the list of children to arrange, the totals per axis and
 * the arithmetic that turns alignment and padding into positions. The horizontal calculation
 * rebuilds the list, so it must come before anything that reads the children. Derived groups then
 * store totals, ask StartOffset where content begins and place children through SetChildAlongAxis.
 * Axis 0 is horizontal and 1 vertical, with positions measured from the left or top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() {
    RectTransform::Ensure(GetSceneObject());
}

RectTransform* LayoutGroup::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the activity check, so an inactive group ends up with no children.
    children_.clear();
    // A child is active in the hierarchy exactly when it is active itself under an active group.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    for (auto& child : GetSceneObject()->Children()) {
        if (!child->ActiveSelf() || !child->IsAlive()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->GetTransform());
        if (rt && !LayoutUtility::IgnoresLayout(rt)) children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Splits an index into a 3 by 3 grid: value 5 gives 1 horizontally and 0.5 vertically.
    int i = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    RectTransform* rt = GetRectTransform();
    float available = rt ? (axis == 0 ? rt->GetRect().width : rt->GetRect().height) : 0;
    float required =
        requiredWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    // With 300 available, 180 of content and padding of 10 on both sides, the surplus is 100, so
    // centred content starts at 10 + 50 = 60.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // A child already placed there is left alone: setting it again would only recompute it and
    // every rectangle below it to the same values.
    const bool top = axis == 1;
    const float anchor = top ? 1.0f : 0.0f;
    const float pivot = top ? child->Pivot().y : child->Pivot().x;
    // Y runs upwards from the top anchor, hence the minus: position 10, size 40 and pivot 0.5 give
    // -30.
    const float anchored = top ? -pos - size * (1 - pivot) : pos + size * pivot;
    auto on = [axis](Vec2 v) { return axis == 0 ? v.x : v.y; };
    if (on(child->AnchorMin()) == anchor && on(child->AnchorMax()) == anchor &&
        on(child->SizeDelta()) == size && on(child->AnchoredPosition()) == anchored)
        return;
    child->SetInsetAndSizeFromParentEdge(top ? RectEdge::Top : RectEdge::Left, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    float size = axis == 0 ? child->GetRect().width : child->GetRect().height;
    SetChildAlongAxis(child, axis, pos, size);
}

}  // namespace engine
