/*
 * Places the logical screen inside the drawable area, maps window points back through that same
 * rounded box, and picks a window size that fits the desktop.
 */
#include "engine/platform/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect ScreenMapping::Letterbox() const {
    float lw = static_cast<float>(std::max(1, logicalWidth));
    float lh = static_cast<float>(std::max(1, logicalHeight));
    float dw = static_cast<float>(std::max(0, drawableWidth));
    float dh = static_cast<float>(std::max(0, drawableHeight));
    // The tighter direction wins: 720 x 1280 in 1920 x 1080 gives min(2.67, 0.84375), so a box of
    // 608 x 1080 at x 656, y 0.
    float scale = std::min(dw / lw, dh / lh);
    float w = std::round(lw * scale), h = std::round(lh * scale);
    return {std::floor((dw - w) / 2), std::floor((dh - h) / 2), w, h};
}

Vec2 ScreenMapping::WindowToScreen(Vec2 p) const {
    float toDrawableX =
        windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1;
    float toDrawableY = windowHeight > 0
                            ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)
                            : 1;
    float dx = p.x * toDrawableX;
    float dy =
        static_cast<float>(drawableHeight) - p.y * toDrawableY;  // flip to bottom-left origin
    Rect box = Letterbox();
    // A drawable with no area gives an empty box, and the divisions below would yield infinities
    // or NaN.
    if (box.width <= 0 || box.height <= 0) return {};
    return {(dx - box.x) * static_cast<float>(logicalWidth) / box.width,
            (dy - box.y) * static_cast<float>(logicalHeight) / box.height};
}

void FitWindowSize(int logicalWidth, int logicalHeight, int areaWidth, int areaHeight,
                   float fraction, int& outWidth, int& outHeight) {
    double lw = std::max(1, logicalWidth), lh = std::max(1, logicalHeight);
    // Starting at 1 is what forbids growth, and an area side of 0 or less sets no limit.
    double scale = 1.0;
    if (areaWidth > 0) scale = std::min(scale, fraction * areaWidth / lw);
    if (areaHeight > 0) scale = std::min(scale, fraction * areaHeight / lh);
    outWidth = std::max(1, static_cast<int>(std::floor(lw * scale)));
    outHeight = std::max(1, static_cast<int>(std::floor(lh * scale)));
}

}  // namespace engine
