#pragma once
// CollectableBubble: a bubble the player collects for a goal by popping it or letting it fall.
#include "app/game/bubbles/Bubble.h"

namespace game {

class CollectableBubble : public Bubble {
public:
    CollectableBubbleType Type = CollectableBubbleType::Fish;

    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::Collectable; }
    void ShowExplosionFx(FxPool* fxPool) override;
};

}  // namespace game
