/*
 * Turns a surface size and the scaler's settings into one positive factor, with the rule itself in
 * a static function that needs no component.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    return ComputeScaleFactor(uiScaleMode, scaleFactor, referenceResolution, screenMatchMode,
                              matchWidthOrHeight, screen);
}

float CanvasScaler::ComputeScaleFactor(CanvasScaleMode mode, float constantFactor, Vec2 reference,
                                       ScreenMatchMode match, float matchWidthOrHeight,
                                       Vec2 screen) {
    if (mode == CanvasScaleMode::ConstantPixelSize) return constantFactor > 0 ? constantFactor : 1;
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float rw = screen.x / reference.x, rh = screen.y / reference.y;
    switch (match) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float t = mathf::Clamp01(matchWidthOrHeight);
            // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5
            // at t = 0.5 give 1, where a plain average gives 1.25.
            return std::exp2(mathf::LerpUnclamped(std::log2(rw), std::log2(rh), t));
        }
    }
}

}  // namespace engine
