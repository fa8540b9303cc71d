/*
 * Computes a rectangle's centre by adding half its width and half its height to the bottom-left
 * corner.
 */
#include "app/game/common/CanvasUtils.h"

#include "engine/ui/RectTransform.h"

namespace game {

engine::Vec2 CanvasUtils::CanvasToWorldPoint(const engine::RectTransform* rt) {
    if (!rt) return {};
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = rt->GetWorldCorners();
    const engine::Vec3& bottomLeft = corners[0];
    const engine::Vec3& topRight = corners[2];
    const engine::Vec3& bottomRight = corners[3];
    // Corners (2, 1), (6, 1) and (6, 4) give (4, 2.5).
    return {bottomLeft.x + (bottomRight.x - bottomLeft.x) / 2,
            bottomLeft.y + (topRight.y - bottomRight.y) / 2};
}

}  // namespace game
