#pragma once
// BlockerBubble: a bubble that never matches (stone, iron, void, sticky). Iron bubbles cannot be
// destroyed.
#include "app/game/bubbles/Bubble.h"

namespace game {

class BlockerBubble : public Bubble {
public:
    BlockerBubbleType Type = BlockerBubbleType::Stone;

    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::Blocker; }
    [[nodiscard]] bool CanBeDestroyed() const override {
        return Type != BlockerBubbleType::IronBubble;
    }
    void ShowExplosionFx(FxPool* fxPool) override;
};

}  // namespace game
