#pragma once
// Raised when collectable bubbles leave the board (destroyed or fallen).
#include "app/game/common/BubbleTypes.h"

namespace game {

struct CollectablesCollectedEvent {
    CollectableBubbleType Type = CollectableBubbleType::Fish;
    int Amount = 0;
};

}  // namespace game
