#pragma once
// GameConfiguration: the game's tuning values that the rules read. Only the score per bubble lives
// here so far; the economy's values (lives, prices, booster amounts) join it with the economy.
namespace game {

struct GameConfiguration {
    // Points for each destroyed or fallen bubble, also shown by its floating score label.
    int DefaultBubbleScore = 0;
};

}  // namespace game
