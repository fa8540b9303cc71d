#pragma once
// CanvasScaler: decides the scale factor of the root canvas on its object. With a constant pixel
// size the factor is `scaleFactor`; scaling with the screen size compares the screen with the
// reference resolution: matching width or height blends the two ratios logarithmically by
// `matchWidthOrHeight` (0 follows the width, 1 the height), expanding takes the smaller ratio
// (the whole reference area stays visible) and shrinking the larger one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    // The factor for a canvas drawn on a surface of `screen` pixels; never zero or negative
    // (a degenerate size or reference falls back to 1).
    [[nodiscard]] float ScaleFactorFor(Vec2 screen) const;

    // The same rule for settings held elsewhere (document panels use it).
    [[nodiscard]] static float ComputeScaleFactor(CanvasScaleMode mode, float constantFactor,
                                                  Vec2 reference, ScreenMatchMode match,
                                                  float matchWidthOrHeight, Vec2 screen);
};

}  // namespace engine
