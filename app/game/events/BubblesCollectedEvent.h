#pragma once
// Raised when colour bubbles leave the board (destroyed without an ice cover, or fallen).
#include "app/game/common/BubbleTypes.h"

namespace game {

struct BubblesCollectedEvent {
    ColorBubbleType Type = ColorBubbleType::Black;
    int Amount = 0;
};

}  // namespace game
