/*
 * Records the pointer's anchored position at Start and then sets its height each frame to that
 * position plus a sine of unscaled time, so no error builds up from frame to frame.
 */
#include "app/game/teaching/BobbingPointer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BobbingPointer::Start() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        rest = rect->AnchoredPosition();
        placed = true;
    }
}

void BobbingPointer::Update() {
    if (!placed || period <= 0) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    // With a period of 0.9 s and an amplitude of 10, the pointer is 10 units above rest at 0.225
    // s.
    const double phase = engine::Time::UnscaledTime() * 2 * std::numbers::pi / period;
    rect->SetAnchoredPosition({rest.x, rest.y + amplitude * static_cast<float>(std::sin(phase))});
}

}  // namespace game
