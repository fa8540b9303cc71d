#pragma once
// CanvasUtils: conversions between user-interface rectangles and world space, used to place
// world objects (bubbles) on on-screen markers.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace game {

struct CanvasUtils {
    CanvasUtils() = delete;

    // The world-space centre of the rectangle, from its four world corners; the origin for a null
    // rectangle.
    [[nodiscard]] static engine::Vec2 CanvasToWorldPoint(const engine::RectTransform* rt);
};

}  // namespace game
