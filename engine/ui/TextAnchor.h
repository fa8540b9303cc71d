#pragma once
// Where content sits inside a rectangle (text in a label, children in a layout group): the render
// module's TextAnchor, and its position as fractions of the rectangle.
#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {

// x 0 left .. 1 right, y 0 bottom .. 1 top.
[[nodiscard]] constexpr Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
