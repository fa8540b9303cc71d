/*
 * Turns pointer events into paired press and release callbacks; the held flag drops repeats and
 * changes before the listeners run, so IsHeld is current inside them.
 */
#include "app/game/aiming/HoldButton.h"

namespace game {

void HoldButton::OnPointerDown(engine::PointerEventData&) {
    if (held) return;
    held = true;
    onDown.Invoke();
}

void HoldButton::OnPointerUp(engine::PointerEventData&) { Release(); }

void HoldButton::OnDisable() { Release(); }

void HoldButton::Release() {
    if (!held) return;
    held = false;
    onUp.Invoke();
}

}  // namespace game
