#pragma once
// LayoutUtility: the sizes a rectangle wants along an axis (0 horizontal, 1 vertical), combined
// from the active, enabled layout elements on its object: for each size the value of the highest
// priority element that has one (>= 0), else 0. The preferred size is never below the minimum.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetPreferredSize(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform* rect, int axis);
    // True when a layout element on the object asks its parent's group to leave it alone.
    [[nodiscard]] static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
