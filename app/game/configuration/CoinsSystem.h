#pragma once
// CoinsSystem: spending the player's coins ("num_coins" in the preference store). The first spend
// of a player who has no balance yet starts from the configuration's InitialCoins; a spend never
// takes the balance below 0.
#include <memory>

#include "app/game/gameplay/GameConfiguration.h"

namespace game {

class CoinsSystem {
public:
    static constexpr const char* NumCoinsKey = "num_coins";

    // Null reads as the shared configuration.
    std::shared_ptr<const GameConfiguration> GameConfig;

    // The balance, or 0 when the player has none yet (the readers that do not start a balance).
    [[nodiscard]] static int NumCoins();
    // Writes InitialCoins when the player has no balance yet; then returns the balance.
    [[nodiscard]] int EnsureBalance() const;
    // Takes `amount` off the balance (started as above), leaving at least 0.
    void SpendCoins(int amount) const;

private:
    [[nodiscard]] const GameConfiguration& Config() const;
};

}  // namespace game
