/*
 * Measures the minimum or preferred size through LayoutUtility and writes it to the object's own
 * rectangle, one axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() {
    RectTransform::Ensure(GetSceneObject());
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    float current = axis == 0 ? rt->GetRect().width : rt->GetRect().height;
    // The tolerance skips writes for mere rounding differences: 100 against 100.00005 leaves the
    // rectangle untouched.
    if (std::abs(current - size) > 1e-4f)
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

}  // namespace engine
