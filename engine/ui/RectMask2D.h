#pragma once
// RectMask2D: clips the graphics below it to its rectangle, for drawing and for the pointer
// (a scroll view's viewport carries one). Masks nest by intersection; a disabled mask clips
// nothing. The clip is the axis-aligned box around the rectangle in world space.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectMask2D : public Component {
public:
    // The world-space box this mask clips to.
    [[nodiscard]] Rect WorldClip() const;

protected:
    void Awake() override;
};

}  // namespace engine
