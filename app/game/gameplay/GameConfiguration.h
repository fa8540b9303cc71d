#pragma once
// GameConfiguration: the game's tuning values — the score per bubble, the life rules, the prices
// and amounts of the boosters and the extra-bubble offer. One packaged asset
// ("Configuration/GameConfiguration") is shared by every component that reads it; the values
// below are the built-in ones, equal to the packaged asset's, used when it cannot be read.
// Shared() and Load() live in the game_configuration library: link it to call them.
#include <memory>
#include <string_view>

namespace game {

struct GameConfiguration {
    static constexpr const char* ResourcePath = "Configuration/GameConfiguration";

    // Points for each destroyed or fallen bubble, also shown by its floating score label. The
    // levels' star thresholds assume 10.
    int DefaultBubbleScore = 10;
    // The most lives a player can hold, and the count given on the first run.
    int MaxLives = 5;
    // Seconds for one life to come back; at least 1.
    int TimeToNextLife = 1200;
    // Coins for refilling the lives to MaxLives.
    int LivesRefillCost = 100;
    // The coin balance a player starts with (written at the first spend).
    int InitialCoins = 500;
    // Boosters granted per purchase, and the purchase's price in coins, by booster type.
    int SuperAimBoosterAmount = 3;
    int SuperAimBoosterPrice = 60;
    int RainbowBubbleBoosterAmount = 3;
    int RainbowBubbleBoosterPrice = 80;
    int HorizontalBombBoosterAmount = 3;
    int HorizontalBombBoosterPrice = 100;
    int CircleBombBoosterAmount = 3;
    int CircleBombBoosterPrice = 120;
    // Bubbles given when the player continues after running out, and the coins that costs.
    int NumExtraBubbles = 5;
    int ExtraBubblesCost = 50;

    friend bool operator==(const GameConfiguration&, const GameConfiguration&) = default;

    // The packaged configuration, read once per process and shared. A missing or unreadable asset
    // is logged and gives the built-in values.
    [[nodiscard]] static std::shared_ptr<const GameConfiguration> Shared();
    // A fresh read of the configuration asset at `path`, with the same fallback.
    [[nodiscard]] static std::shared_ptr<const GameConfiguration> Load(
        std::string_view path = ResourcePath);
};

}  // namespace game
