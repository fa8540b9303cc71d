/*
 * Reads and writes the screen state held by the current engine.
 */
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
ScreenState& S() { return Engine::Current().ScreenData(); }
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
Rect Screen::SafeArea() {
    auto& s = S();
    // Until a safe area is set it follows the current size, so SetSize alone changes it.
    return s.safeAreaSet ? s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSize(int w, int h) {
    // Zero and negative sizes are stored as 1.
    S().width = w > 0 ? w : 1;
    S().height = h > 0 ? h : 1;
}
void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
    S().safeAreaSet = true;
}

}  // namespace engine
