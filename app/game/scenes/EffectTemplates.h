#pragma once
// EffectTemplates: the templates of the board's effects: a burst of particles in the colour of
// what popped, with a PopBurst sprite, given back to its pool by AutoKillPooled after its Delay.
// Each template is made once and shared.
#include "app/game/common/BubbleTypes.h"
#include "engine/core/Template.h"

namespace game {

class EffectTemplates {
public:
    EffectTemplates() = delete;

    [[nodiscard]] static engine::TemplateRef ColorBubble(ColorBubbleType type);
    [[nodiscard]] static engine::TemplateRef Blocker(BlockerBubbleType type);
    [[nodiscard]] static engine::TemplateRef Booster(BoosterBubbleType type);
    [[nodiscard]] static engine::TemplateRef Collectable(CollectableBubbleType type);
    // Null for CoverType::None.
    [[nodiscard]] static engine::TemplateRef Cover(CoverType type);
    [[nodiscard]] static engine::TemplateRef Leaf();
    [[nodiscard]] static engine::TemplateRef Energy();
};

}  // namespace game
