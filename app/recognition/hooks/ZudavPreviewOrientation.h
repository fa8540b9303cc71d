#pragma once
// Whether the camera preview texture must be shown flipped vertically on the graphics API in
// use, as the uv rectangle of the image that shows it. Every call logs its decision.
#include <string_view>

#include "engine/core/Math.h"

namespace recognition::ZUDAv {

class ZudavPreviewOrientation {
public:
    enum class FlipOverride { Auto = 0, Flipped = 1, NotFlipped = 2 };

    ZudavPreviewOrientation() = delete;

    // (0, 1, 1, -1), a vertical mirror, when flipping; else (0, 0, 1, 1). Auto flips exactly
    // when the API puts texture coordinate 0 at the bottom; Flipped always flips; any other
    // value never does.
    [[nodiscard]] static engine::Rect UvRect(FlipOverride over);
    // The same decision for an API described by its uv origin and name.
    [[nodiscard]] static engine::Rect UvRect(FlipOverride over, bool uvStartsAtTop,
                                             std::string_view deviceType);
};

}  // namespace recognition::ZUDAv
