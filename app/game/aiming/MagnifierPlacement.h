#pragma once
// MagnifierPlacement: where the magnifier image goes for a target bubble. Two candidates, above
// and below the target, are each clamped into the camera's pixel rectangle so that the image and
// a safety margin stay on screen; the one above wins unless it needs more clamping.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

struct ScreenClamp {
    engine::Vec3 world;    // the clamped centre, back in the world at the desired depth
    float correction = 0;  // squared pixel distance the clamp moved the centre
};

class MagnifierPlacement {
public:
    MagnifierPlacement() = delete;

    // Clamps the desired world centre so that an image of `halfSize` pixels plus `padding`
    // pixels (negative counts as 0) stays inside the camera's pixel rectangle; a margin larger
    // than half the rectangle is limited to that half.
    [[nodiscard]] static ScreenClamp ClampToScreen(const engine::Camera& camera,
                                                   engine::Vec3 desired, engine::Vec2 halfSize,
                                                   float padding);
    // target + (0, offset, 0) unless its clamp moves it further than target - (0, offset, 0)'s;
    // halfSizeAt gives the image's half size in pixels when centred at a world point.
    [[nodiscard]] static engine::Vec3 Best(
        const engine::Camera& camera, engine::Vec3 target, float offset, float padding,
        const std::function<engine::Vec2(engine::Vec3)>& halfSizeAt);
};

}  // namespace game
