#pragma once
// Easing curves: how a tween's linear progress (0..1) maps to the fraction of the change applied.
// Every curve returns exactly 0 at 0 and exactly 1 at 1; OutBack and InBack overshoot in between.
// Tweens use OutQuad unless told otherwise.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    SmoothStep,
    InBack,
    OutBack,
    OutBounce,
};

// The eased fraction for linear progress t; t is clamped to [0, 1].
[[nodiscard]] float EaseValue(Ease ease, float t);

}  // namespace engine
