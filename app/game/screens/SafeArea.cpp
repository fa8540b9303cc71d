/*
 * Fits the panel once in Awake and then compares area and screen size on each Update, so the
 * anchors are written only after a change.
 */
#include "app/game/screens/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SafeArea::Awake() {
    panel = engine::RectTransform::Ensure(GetSceneObject());
    Refresh();
}

void SafeArea::Update() {
    Refresh();
}

void SafeArea::Refresh() {
    engine::Rect area = engine::Screen::SafeArea();
    ScreenSize size{engine::Screen::Width(), engine::Screen::Height()};
    if (area != lastSafeArea || size != lastScreenSize) ApplySafeArea(area, size);
}

void SafeArea::ApplySafeArea(engine::Rect area, ScreenSize size) {
    lastSafeArea = area;
    lastScreenSize = size;
    if (size.width == 0 || size.height == 0 || !panel) return;
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    using engine::mathf::Clamp01;
    // On a 1000 by 2000 screen, an area with y 100 and height 1800 gives vertical anchors of 0.05
    // and 0.95.
    panel->SetAnchorMin({Clamp01(area.x / w), Clamp01(area.y / h)});
    panel->SetAnchorMax({Clamp01((area.x + area.width) / w), Clamp01((area.y + area.height) / h)});
}

}  // namespace game
