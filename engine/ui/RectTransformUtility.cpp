/*
 * Converts points between the screen, the world and a rectangle's local space, keeping no state.
 * The local conversions and the hit test are layered: a screen point first becomes a world point,
 * then goes through the rectangle's inverse transform, and is then compared with its rect. A
 * failure at one step ends those above it, so a null or collapsed rectangle yields no local point
 * and no hit.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Whether the rectangle's local-to-world map can be inverted (a zero scale cannot).
bool Invertible(const RectTransform* rect) {
    Vec3 o = rect->TransformPoint({0, 0, 0});
    Vec3 x = rect->TransformPoint({1, 0, 0}) - o;
    Vec3 y = rect->TransformPoint({0, 1, 0}) - o;
    // The cross product of the two mapped axes is the area, in x and y, of a transformed unit
    // square: a scale of 2 by 3 gives 6, a zero scale gives 0.
    return std::fabs(x.x * y.y - x.y * y.x) > 1e-12f;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vec2 screen, const Camera* camera,
                                                              Vec3& world) {
    if (!rect) return false;
    float z = rect->Position().z;
    if (camera) {
        Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        world = {w.x, w.y, z};
    } else {
        world = {screen.x, screen.y, z};
    }
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vec2 screen, const Camera* camera,
                                                              Vec2& local) {
    Vec3 world;
    // The order matters: the world conversion rejects a null rectangle before Invertible
    // dereferences it. On failure local is not written.
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world) || !Invertible(rect))
        return false;
    Vec3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

std::optional<Vec2> RectTransformUtility::ScreenPointToLocal(const RectTransform* rect, Vec2 screen,
                                                             const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return std::nullopt;
    return local;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen,
                                                        const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    return rect->GetRect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    if (!camera) return {world.x, world.y};
    Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace engine
