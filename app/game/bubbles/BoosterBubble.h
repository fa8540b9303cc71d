#pragma once
// BoosterBubble: a board bubble that fires when a shot lands next to it or a pop reaches it, and
// Resolve names the bubbles it takes with it. Kinds: BombBubble (its neighbours),
// HorizontalBombBubble (its row) and ColorBombBubble (every visible bubble of the shot's colour).
#include <vector>

#include "app/game/bubbles/Bubble.h"

namespace game {

class Level;

class BoosterBubble : public Bubble {
public:
    BoosterBubbleType Type = BoosterBubbleType::Bomb;

    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::Booster; }
    void ShowExplosionFx(FxPool* fxPool) override;
    // The bubbles to pop when this booster fires against shotBubble (which may be null).
    [[nodiscard]] virtual std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble) = 0;
};

// Its occupied neighbours in neighbour order, then itself.
class BombBubble : public BoosterBubble {
public:
    BombBubble() { Type = BoosterBubbleType::Bomb; }
    [[nodiscard]] std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble) override;
};

// Every occupied cell of its own row, left to right, itself included.
class HorizontalBombBubble : public BoosterBubble {
public:
    HorizontalBombBubble() { Type = BoosterBubbleType::HorizontalBomb; }
    [[nodiscard]] std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble) override;
};

// Against a colour shot: every colour bubble of the board (rows top to bottom, cells left to
// right) of the shot's colour that is currently seen, then itself. Otherwise just itself.
class ColorBombBubble : public BoosterBubble {
public:
    ColorBombBubble() { Type = BoosterBubbleType::ColorBomb; }
    [[nodiscard]] std::vector<Bubble*> Resolve(const Level& level, Bubble* shotBubble) override;
};

}  // namespace game
