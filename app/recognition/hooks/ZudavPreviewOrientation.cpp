/*
 * Chooses between the plain and the mirrored uv rectangle and logs the choice. The one-argument
 * UvRect asks the graphics layer for its uv origin and device name and hands them to the other
 * overload, which decides from its arguments alone.
 */
#include "app/recognition/hooks/ZudavPreviewOrientation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace recognition::ZUDAv {
namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

std::string NameOf(ZudavPreviewOrientation::FlipOverride over) {
    using FlipOverride = ZudavPreviewOrientation::FlipOverride;
    switch (over) {
        case FlipOverride::Auto:
            return "Auto";
        case FlipOverride::Flipped:
            return "Flipped";
        case FlipOverride::NotFlipped:
            return "NotFlipped";
    }
    // For example, a cast value of 7 is logged as "7".
    return std::to_string(static_cast<int>(over));  // a value outside the enumeration
}

}  // namespace

engine::Rect ZudavPreviewOrientation::UvRect(FlipOverride over) {
    return UvRect(over, engine::Graphics::UvStartsAtTop(), engine::Graphics::DeviceTypeName());
}

engine::Rect ZudavPreviewOrientation::UvRect(FlipOverride over, bool uvStartsAtTop,
                                             std::string_view deviceType) {
    bool flip = false;
    if (over == FlipOverride::Auto) {
        flip = !uvStartsAtTop;
        engine::Log::Info(std::string("[ZUDAv] preview flip=") + Bool(flip) +
                          " (graphicsUVStartsAtTop=" + Bool(uvStartsAtTop) +
                          ", deviceType=" + std::string(deviceType) + ")");
    } else {
        engine::Log::Info("[ZUDAv] preview flip overridden to " + NameOf(over));
        // Tests for Flipped alone, so a value of 7 leaves the picture unflipped.
        flip = over == FlipOverride::Flipped;
    }
    // The mirrored rectangle starts at v = 1 with height -1, so v runs from 1 down to 0. Auto with
    // uvStartsAtTop false gives this one.
    return flip ? engine::Rect(0, 1, 1, -1) : engine::Rect(0, 0, 1, 1);
}

}  // namespace recognition::ZUDAv
