#pragma once
// BubbleTemplates: the templates of the board's objects. Every bubble is a kinematic Rigidbody2D
// with a CircleCollider2D trigger of ColliderRadius on the layer "Bubble", and its visual (sprite
// renderer and animator) as child 0; the bubbles that can fall carry Falling. A colour bubble's
// visual also holds an UpdateVisibility tracker, and below it the word canvas ("WordCanvas") and
// the second sprite ("Sprite"), so that a cover attached later is child 1. Covers draw at sorting
// order 2 over their bubble, leaves at 3. Each template is made once and shared.
#include "app/game/common/BubbleTypes.h"
#include "engine/core/Template.h"

namespace game {

class BubbleTemplates {
public:
    // Radius of a bubble's trigger, in tile widths: neighbours on the board (0.91 apart) do not
    // overlap, and a shot meets the board just before it reaches a free cell.
    static constexpr float ColliderRadius = 0.45f;
    static constexpr int BubbleSortingOrder = 0;
    static constexpr int CoverSortingOrder = 2;
    static constexpr int LeafSortingOrder = 3;

    BubbleTemplates() = delete;

    [[nodiscard]] static engine::TemplateRef Color(ColorBubbleType type);
    [[nodiscard]] static engine::TemplateRef Blocker(BlockerBubbleType type);
    [[nodiscard]] static engine::TemplateRef Booster(BoosterBubbleType type);
    // Null for SuperAim, which is no bubble.
    [[nodiscard]] static engine::TemplateRef PurchasableBooster(PurchasableBoosterBubbleType type);
    [[nodiscard]] static engine::TemplateRef Collectable(CollectableBubbleType type);
    // The energy bubble.
    [[nodiscard]] static engine::TemplateRef Energy();
    // Null for CoverType::None.
    [[nodiscard]] static engine::TemplateRef Cover(CoverType type);
    // The top-row leaf: leaf sprite as child 0, mouth as child 1, tears as child 2.
    [[nodiscard]] static engine::TemplateRef Leaf();
};

}  // namespace game
