/*
 * Sizes and places children in one line, with the same two methods serving rows and columns.
 * CalcAlongAxis reads each child's sizes into sizes_ and stores the totals; SetChildrenAlongAxis
 * then spreads the group's actual size over them. An axis must therefore be calculated before it
 * is placed. Along the line sizes add up, and across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    RectTransform* child, int axis, bool control, bool forceExpand) const {
    ChildSizes s{};
    if (!control) {
        // Equal minimum and preferred sizes keep the slot of an uncontrolled child from shrinking
        // below its current size.
        s.min = s.preferred = axis == 0 ? child->GetRect().width : child->GetRect().height;
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True when the axis runs across the line, as axis 0 does in a column and axis 1 in a row.
    bool across = isVertical != (axis == 1);
    const auto& children = RectChildren();
    sizes_[axis].clear();
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis, control, expand);
        sizes_[axis].push_back(s);
        if (across) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPref = std::max(s.preferred + pad, totalPref);
            totalFlex = std::max(s.flexible, totalFlex);
        } else {
            totalMin += s.min + spacing;
            totalPref += s.preferred + spacing;
            totalFlex += s.flexible;
        }
    }
    // Spacing was added after every child, so the last one comes off: three children of 50 with
    // spacing 10 and padding 20 total 20 + 180 - 10 = 190.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPref), totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->GetRect().width : rt->GetRect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool across = isVertical != (axis == 1);
    const auto& children = RectChildren();
    // sizes_ is indexed in step with the children, so a differing count forces a fresh read.
    if (sizes_[axis].size() != children.size()) {
        sizes_[axis].clear();
        for (RectTransform* child : children)
            sizes_[axis].push_back(GetChildSizes(child, axis, control, expand));
    }
    if (across) {
        float inner = size - pad;
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            const ChildSizes& s = sizes_[axis][i];
            // The upper limit is raised to the minimum because std::clamp needs ordered bounds.
            // With an inner size of 200, minimum 50 and preferred 120, a rigid child gets 120 and
            // a flexible one 200.
            float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->GetRect().width : child->GetRect().height;
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // With nothing flexible the whole block shifts by the alignment; StartOffset adds the
        // padding itself, so it is taken off here. Otherwise a surplus of 90 over flexible sizes 1
        // and 2 adds 30 and 60.
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis, TotalPreferred(axis) - pad);
        else
            flexMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. A size of 150 between totals of 100 and 200 puts each
    // child halfway from minimum to preferred.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const ChildSizes& s = sizes_[axis][i];
        float childSize =
            mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->GetRect().width : child->GetRect().height;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, which may differ when it is
        // uncontrolled.
        pos += childSize + spacing;
    }
}

}  // namespace engine
