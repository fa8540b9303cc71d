#pragma once
// BubbleWordFade: keeps a bubble's word as opaque as the bubble's own sprite, so that a bubble
// fading away as it falls takes its word with it. Checked after every frame's tweens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BubbleWordFade : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> bubbleSprite;
    engine::Ref<engine::CanvasGroup> word;

protected:
    void LateUpdate() override;
};

}  // namespace game
