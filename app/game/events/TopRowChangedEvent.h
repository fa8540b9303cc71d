#pragma once
// Raised when the number of bubbles in the top row changes: +1 when a shot settles there, -1 when
// one of its bubbles is destroyed.
namespace game {

struct TopRowChangedEvent {
    int Amount = 0;
};

}  // namespace game
