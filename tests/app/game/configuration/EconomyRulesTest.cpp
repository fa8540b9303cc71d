/*
 * Checks the floor and ceiling rules of coins and lives straight on the two systems, without a
 * scene: a harness is made first, the system is called, and the result is read back from the
 * prefs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/game/configuration/CoinsSystem.h"
#include "app/game/configuration/LivesSystem.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

TEST(CoinsSystem, SpendsStartFromTheInitialCoinsAndNeverGoBelowZero) {
    struct Case {
        std::optional<int> balance;  // none: no balance yet
        int amount;
        int left;
    };
    // With no balance the spend counts from 500 initial coins, so 60 leaves 440 and 600 stops at
    // 0. Spending more than there is is not refused here: 50 from 30 leaves 0.
    for (const Case& c : {Case{std::nullopt, 60, 440}, Case{std::nullopt, 600, 0}, Case{30, 50, 0},
                          Case{100, 100, 0}, Case{100, 40, 60}, Case{0, 0, 0}}) {
        engine::Harness h;
        if (c.balance) h.Prefs().SetInt("num_coins", *c.balance);
        CoinsSystem coins;
        coins.GameConfig = std::make_shared<GameConfiguration>();
        coins.SpendCoins(c.amount);
        EXPECT_EQ(h.Prefs().GetInt("num_coins", -1), c.left)
            << c.balance.value_or(-1) << " - " << c.amount;
    }
}

TEST(CoinsSystem, ReadingABalanceThatIsNotThereGivesZeroAndWritesNothing) {
    engine::Harness h;
    EXPECT_EQ(CoinsSystem::NumCoins(), 0);
    EXPECT_FALSE(h.Prefs().HasKey("num_coins"));
}

TEST(LivesSystem, LivesStayBetweenZeroAndMaxLives) {
    engine::Harness h;
    GameConfiguration config;
    config.MaxLives = 3;
    LivesSystem lives;
    lives.AddLife(config);  // from no lives stored
    EXPECT_EQ(h.Prefs().GetInt("num_lives"), 1);
    lives.Refill(config);
    EXPECT_EQ(h.Prefs().GetInt("num_lives"), 3);
    lives.AddLife(config);
    EXPECT_EQ(h.Prefs().GetInt("num_lives"), 3);
    // Four losses from three lives: the last one meets the floor at 0.
    for (int i = 0; i < 4; ++i) lives.RemoveLife(config);
    EXPECT_EQ(h.Prefs().GetInt("num_lives"), 0);
}

}  // namespace
}  // namespace game
