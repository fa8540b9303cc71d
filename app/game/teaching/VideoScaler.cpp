/*
 * Sets a rectangle's height from its width once at start.
 */
#include "app/game/teaching/VideoScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void VideoScaler::Start() {
    engine::RectTransform* rect = target.Get();
    // The cast gives null for a transform that is no rectangle, and Start then changes nothing.
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    const float width = rect->Size().x;
    if (width <= 0) return;
    // A width of 200 gives 200 * 9 / 16 = 112.5.
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, width * AspectHeight / AspectWidth);
}

}  // namespace game
