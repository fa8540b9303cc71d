#pragma once
// CloudCover: the mark of a cloud cover, which hides the colour of its bubble until a shot lands
// next to it. Given back to its pool, it shows its original sprite again at sorting order 2.
#include <memory>

#include "app/game/bubbles/BubbleCover.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FxPool;

class CloudCover : public BubbleCover {
public:
    static constexpr int RestingSortingOrder = 2;

    // Kept for the scene's wiring; the cover's removal effect comes from the game logic.
    engine::Ref<FxPool> destructionFxPool;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Sprite> originalSprite;
};

}  // namespace game
