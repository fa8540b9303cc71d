#pragma once
// Bubble: the component of every bubble object; it knows the board cell it occupies. ColorBubble
// is the kind that matches by colour. The board grid (game::Level) holds bubbles through this type.
#include "app/game/common/BubbleTypes.h"
#include "engine/core/Component.h"

namespace game {

enum class BubbleKind { Color, Blocker, Booster, PurchasableBooster, Collectable, Special };

class Bubble : public engine::Component {
public:
    // The board cell while the bubble is on the board.
    int Row = 0;
    int Column = 0;

    [[nodiscard]] virtual BubbleKind Kind() const = 0;
};

class ColorBubble : public Bubble {
public:
    ColorBubbleType Type = ColorBubbleType::Black;
    game::CoverType CoverType = game::CoverType::None;

    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::Color; }
};

}  // namespace game
