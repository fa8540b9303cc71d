#pragma once
// PurchasableBoosterBubble: a booster bubble the player shoots in place of a colour bubble; when it
// lands, Resolve names the bubbles it pops. Kinds: BombBoosterBubble (CircleBomb: its neighbours),
// HorizontalBombBoosterBubble (the touched bubble's row) and RainbowBoosterBubble (the touched
// bubble's colour group). It has no effect of its own (the game logic places one).
#include <vector>

#include "app/game/bubbles/Bubble.h"

namespace game {

class Level;

class PurchasableBoosterBubble : public Bubble {
public:
    PurchasableBoosterBubbleType Type = PurchasableBoosterBubbleType::RainbowBubble;

    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::PurchasableBooster; }
    // The bubbles to pop when this shot, landed in the grid, touched touchedBubble (may be null).
    [[nodiscard]] virtual std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble,
                                                       Bubble* touchedBubble) = 0;
};

// Its occupied neighbours in neighbour order, then itself.
class BombBoosterBubble : public PurchasableBoosterBubble {
public:
    BombBoosterBubble() { Type = PurchasableBoosterBubbleType::CircleBomb; }
    [[nodiscard]] std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble,
                                               Bubble* touchedBubble) override;
};

// Every occupied cell of the touched bubble's row, left to right.
class HorizontalBombBoosterBubble : public PurchasableBoosterBubble {
public:
    HorizontalBombBoosterBubble() { Type = PurchasableBoosterBubbleType::HorizontalBomb; }
    [[nodiscard]] std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble,
                                               Bubble* touchedBubble) override;
};

// When the touched bubble is a colour bubble, its whole same-colour group (any size), then itself.
class RainbowBoosterBubble : public PurchasableBoosterBubble {
public:
    RainbowBoosterBubble() { Type = PurchasableBoosterBubbleType::RainbowBubble; }
    [[nodiscard]] std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble,
                                               Bubble* touchedBubble) override;
};

}  // namespace game
