/*
 * Plays one shot on a small drawn board and compares where the pooled effects in use stand with
 * the cells they belong to. A bubble may move, fall or return to its pool after the hit, so the
 * expected cells are those it held when it was hit. Both sides are compared as sorted lists of
 * spots: the order of the pops does not matter, but a missing, extra or misplaced effect fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game/gameplay/GameLogic.h"
#include "app/game/systems/FxPool.h"
#include "tests/app/game/gameplay/LogicBoard.h"

namespace game::testing {
namespace {

using EffectsTest = LogicBoard;

// Zero-based, with row 0 at the top of the board.
struct Cell {
    int row, column;
};

TEST_F(EffectsTest, EachEffectShowsWhereItsBubbleWas) {
    enum class Shot { Red, Energy, EnergyThroughTheTop, PlayerHorizontalBomb };
    struct Case {
        const char* name;
        std::vector<std::string> board;
        Shot shot;
        // The cell the shot settles in and the cell of the bubble it hits; several cases expect
        // the effect at the second, not the first.
        Cell lands, touches;  // `touches` unused for a shot through the top line
        // Picks the one pool the case looks at; effects from other pools during the same shot are
        // not checked.
        std::function<ObjectPool*(const FxPool&)> pool;
        std::vector<Cell> at;
    };
    const Case cases[] = {
        {"popped colours, each at its cell",
         {"R R . .", ". . .", ". . . ."},
         Shot::Red,
         {1, 0},
         {0, 0},
         [](const FxPool& fx) { return fx.GetColorBubbleParticlePool(ColorBubbleType::Red); },
         {{0, 0}, {0, 1}, {1, 0}}},
        {"a board bomb at the bomb",
         {"G . * .", ". . .", ". . . ."},
         Shot::Red,
         {1, 1},
         {0, 2},
         [](const FxPool& fx) { return fx.GetBoosterBubbleParticlePool(BoosterBubbleType::Bomb); },
         {{0, 2}}},
        {"a turned void at the void",
         {"R R V .", ". . .", ". . . ."},
         Shot::Red,
         {1, 0},
         {0, 0},
         [](const FxPool& fx) {
             return fx.GetBlockerBubbleParticlePool(BlockerBubbleType::VoidBubble);
         },
         {{0, 2}}},
        {"a falling stone where it hung",
         {"R R . .", ". G .", ". . # ."},
         Shot::Red,
         {1, 0},
         {0, 0},
         [](const FxPool& fx) { return fx.GetBlockerBubbleParticlePool(BlockerBubbleType::Stone); },
         {{2, 2}}},
        {"the energy bubble at the bubble it touched",
         {"G G . .", ". . .", ". . . ."},
         Shot::Energy,
         {1, 1},
         {0, 1},
         [](const FxPool& fx) { return fx.EnergyBubblePool.Get(); },
         {{0, 1}}},
        {"the energy bubble through the top line where it settled",
         {"G . . Y", ". . .", ". . . ."},
         Shot::EnergyThroughTheTop,
         {0, 2},
         {0, 2},
         [](const FxPool& fx) { return fx.EnergyBubblePool.Get(); },
         {{0, 2}}},
        {"the player's horizontal bomb at the bubble it touched",
         {"G B Y G", ". Y .", ". . . ."},
         Shot::PlayerHorizontalBomb,
         {2, 0},
         {1, 1},
         [](const FxPool& fx) {
             // The player's bomb shares the effect pool of the board bomb of that kind. Its effect
             // is expected at (1, 1), the bubble it hit, and not at (2, 0), where it landed.
             return fx.GetBoosterBubbleParticlePool(BoosterBubbleType::HorizontalBomb);
         },
         {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.board);
        ObjectPool* pool = c.pool(*fxPool);
        ASSERT_NE(pool, nullptr);
        // An effect left over from an earlier case would be counted as one of this case's.
        ASSERT_TRUE(OutSpots(pool).empty()) << "the last case's effects are back";
        Bubble* shot = nullptr;
        switch (c.shot) {
            case Shot::Red:
                shot = Make("R");
                break;
            case Shot::Energy:
            case Shot::EnergyThroughTheTop:
                shot = MakeEnergy();
                break;
            case Shot::PlayerHorizontalBomb:
                shot = MakePlayerBooster(PurchasableBoosterBubbleType::HorizontalBomb);
                break;
        }
        ASSERT_NE(shot, nullptr);
        if (c.shot == Shot::EnergyThroughTheTop) {
            // This shot hits no bubble, so it is placed by hand slightly off its cell, 0.1 to the
            // side and 0.3 in y. The effect is expected at the cell (0, 2) itself, so the shot has
            // to settle before its position is used.
            const engine::Vec2 cell = LevelUtils::CalculatePosition(layout, 0, c.lands.column);
            shot->GetTransform()->SetPosition({cell.x + 0.1f, cell.y + 0.3f, 0});
            // Set by hand because the top-row handler is called directly here, without LandAt.
            player->lastShot = shot;
            logic->HandleTopRowMatches(shot);
        } else {
            LandAt(shot, c.lands.row, c.lands.column, c.touches.row, c.touches.column);
        }
        // Every effect of the shot is out by then, and none has gone back yet (they last 2 s).
        harness.StepSeconds(1);
        std::vector<std::string> expected;
        for (const Cell& at : c.at) expected.push_back(CellSpot(at.row, at.column));
        std::sort(expected.begin(), expected.end());
        // For the first case this means three spots: the two reds of the board and the shot that
        // joined them.
        EXPECT_EQ(OutSpots(pool), expected);
        // Lets the effects run out, so that the next case finds its pool empty.
        Settle();
    }
}

TEST_F(EffectsTest, ScoreLabelsShowWhereTheirBubblesWereAndCoversWhereTheyWere) {
    // The reds pop, the green at (2, 0) falls; the iced red keeps its cell and scores no label.
    Draw({"R R Ri .", ". . .", "G . . ."});
    // The shot joins the two plain reds and, through them, the iced one at (0, 2); the green hangs
    // from the shot's cell and is cut loose when it pops.
    LandAt(Make("R"), 1, 0, 0, 0);
    Settle(1);
    // Three pops and one fall give four labels; the fall's label belongs where the green hung, not
    // where it drops to.
    std::vector<std::string> expected = {CellSpot(0, 0), CellSpot(0, 1), CellSpot(1, 0),
                                         CellSpot(2, 0)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(OutSpots(scoreTexts), expected);
    // The iced cell, absent from the labels, is the only one to show an ice effect.
    EXPECT_EQ(OutSpots(fxPool->GetCoverParticlePool(CoverType::Ice)),
              std::vector<std::string>{CellSpot(0, 2)});
}

}  // namespace
}  // namespace game::testing
