#pragma once
// ColorBubble: the bubble kind that matches by colour. Its object's child 0 is the visual (an
// animator with the trigger "Blink" and an UpdateVisibility tracker), child 1, when present, the
// cover the factory attached; the word canvas and the second sprite sit below child 0, so that an
// attached cover is always child 1. Every active colour bubble blinks on its own timer.
#include "app/game/bubbles/Bubble.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class ColorBubble : public Bubble {
public:
    static constexpr const char* BlinkTrigger = "Blink";

    ColorBubbleType Type = ColorBubbleType::Black;
    game::CoverType CoverType = game::CoverType::None;
    // The object showing the bubble's word, and a second sprite of the bubble; both hidden while
    // the bubble waits at the launcher.
    engine::Ref<engine::SceneObject> wordCanvas;
    engine::Ref<engine::SpriteRenderer> sprite;

    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::Color; }
    void ShowExplosionFx(FxPool* fxPool) override;

    // Whether the visual (child 0) is currently seen by a camera.
    [[nodiscard]] bool Visible() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float accTime = 0;
    engine::Ref<engine::Transform> childTransform;
    engine::Vec3 originalScale{1, 1, 1};
};

}  // namespace game
