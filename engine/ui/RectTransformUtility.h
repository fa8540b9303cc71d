#pragma once
// RectTransformUtility: conversions between screen points (pixels, origin bottom-left) and the
// local space of rect transforms. A null camera means a screen-space overlay canvas, whose world
// units are screen pixels; otherwise the camera maps screen and world points.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (its pivot is the origin); false when the
    // rectangle is missing or collapsed to a line, so no local point exists.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen,
                                                   const Camera* camera, Vec2& local);
    [[nodiscard]] static std::optional<Vec2> ScreenPointToLocal(const RectTransform* rect,
                                                                Vec2 screen, const Camera* camera);
    // The screen point as a world point on the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen,
                                                   const Camera* camera, Vec3& world);
    // True when the screen point lies inside the rectangle (edges included).
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen,
                                                           const Camera* camera = nullptr);
    [[nodiscard]] static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
};

}  // namespace engine
