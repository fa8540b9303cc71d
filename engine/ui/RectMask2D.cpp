/*
 * Gives its object a rect transform on waking and computes the clip box from the rectangle's world
 * corners.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    RectTransform::Ensure(GetSceneObject());
}

Rect RectMask2D::WorldClip() const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt) return {};
    auto c = rt->GetWorldCorners();
    // Rotation can make any corner the extreme one, so all four are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
