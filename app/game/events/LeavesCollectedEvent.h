#pragma once
// Raised when a leaf over the top row is released by destroying the bubble under it.
namespace game {

struct LeavesCollectedEvent {
    int Amount = 0;
};

}  // namespace game
