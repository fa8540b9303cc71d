/*
 * Projects each candidate centre to pixels, pushes it inside the screen by a margin and maps it
 * back to the world, together with how far it was pushed. Best runs this for both candidates and
 * compares the pushes.
 */
#include "app/game/aiming/MagnifierPlacement.h"

#include <algorithm>

#include "engine/core/Camera.h"

namespace game {
namespace {

// One axis: the screen coordinate kept at least `margin` inside [min, min + size].
float ClampAxis(float s, float min, float size, float margin) {
    // With min 0, size 1000 and margin 100, a coordinate of 950 becomes 900. The margin must not
    // exceed half the size, or the two limits would cross.
    if (s < min + margin) return min + margin;
    if (s > min + size - margin) return min + size - margin;
    return s;
}

}  // namespace

ScreenClamp MagnifierPlacement::ClampToScreen(const engine::Camera& camera, engine::Vec3 desired,
                                              engine::Vec2 halfSize, float padding) {
    const engine::Vec3 s = camera.WorldToScreenPoint(desired);
    const engine::Rect px = camera.PixelRect();
    const float m = std::max(0.0f, padding);
    // A half size of 300 plus padding 20 on a 500 pixel width is limited to 250, which centres the
    // image. The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires.
    const float marginX = std::clamp(halfSize.x + m, 0.0f, std::max(0.0f, px.width / 2));
    const float marginY = std::clamp(halfSize.y + m, 0.0f, std::max(0.0f, px.height / 2));
    const engine::Vec2 clamped{ClampAxis(s.x, px.x, px.width, marginX),
                               ClampAxis(s.y, px.y, px.height, marginY)};
    const engine::Vec2 moved = clamped - engine::Vec2{s.x, s.y};
    // Reusing s.z keeps the depth. A push of (30, 40) gives 2500; squares order the same way as
    // lengths.
    return {camera.ScreenToWorldPoint({clamped.x, clamped.y, s.z}), moved.SqrLength()};
}

engine::Vec3 MagnifierPlacement::Best(const engine::Camera& camera, engine::Vec3 target,
                                      float offset, float padding,
                                      const std::function<engine::Vec2(engine::Vec3)>& halfSizeAt) {
    const engine::Vec3 above = target + engine::Vec3{0, offset, 0};
    const engine::Vec3 below = target - engine::Vec3{0, offset, 0};
    // The size is measured per candidate, since it may depend on where the image stands.
    const ScreenClamp up = ClampToScreen(camera, above, halfSizeAt(above), padding);
    const ScreenClamp down = ClampToScreen(camera, below, halfSizeAt(below), padding);
    return up.correction <= down.correction ? up.world : down.world;
}

}  // namespace game
