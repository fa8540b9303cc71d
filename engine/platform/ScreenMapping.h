#pragma once
// ScreenMapping: how the logical screen (the fixed-size portrait screen the game draws) sits in a
// window. The logical screen keeps its aspect, centred with bars, as large as the window allows.
// Window points have their origin at the top-left (and may differ from drawable pixels on high-DPI
// displays); screen points are logical pixels with the origin at the bottom-left.
#include "engine/core/Math.h"

namespace engine {

struct ScreenMapping {
    int logicalWidth = 720, logicalHeight = 1280;
    int windowWidth = 720, windowHeight = 1280;      // window points
    int drawableWidth = 720, drawableHeight = 1280;  // GL pixels

    // Where the logical screen is drawn, in drawable pixels with the origin at the bottom-left.
    [[nodiscard]] Rect Letterbox() const;
    // A window point (top-left origin) as a logical screen point (bottom-left origin). Points on
    // the bars map outside 0..logical size.
    [[nodiscard]] Vec2 WindowToScreen(Vec2 windowPoint) const;
};

// The window size for a logical screen on a desktop area: the logical size, shrunk (never grown)
// so that it takes at most `fraction` of the area in each direction; at least 1 x 1.
void FitWindowSize(int logicalWidth, int logicalHeight, int areaWidth, int areaHeight,
                   float fraction, int& outWidth, int& outHeight);

}  // namespace engine
