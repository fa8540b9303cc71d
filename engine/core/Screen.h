#pragma once
// Screen: the size of the drawing surface in pixels and the device's safe area. The platform layer
// sets them; tests set them to a phone's values.
#include "engine/core/Math.h"

namespace engine {

struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = 320;
    Rect safeArea{0, 0, 720, 1280};
    bool safeAreaSet = false;  // when false the safe area is the whole screen
};

class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    [[nodiscard]] static float Dpi();
    [[nodiscard]] static Rect SafeArea();
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
};

}  // namespace engine
