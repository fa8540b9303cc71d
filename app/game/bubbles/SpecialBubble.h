#pragma once
// SpecialBubble: the energy bubble the player earns; its shot clears the cells around its landing
// place. It has no effect of its own (the game logic places one).
#include "app/game/bubbles/Bubble.h"

namespace game {

class SpecialBubble : public Bubble {
public:
    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::Special; }
};

}  // namespace game
