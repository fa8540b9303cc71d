/*
 * Checks which bubbles each booster names when it resolves, for boosters on the board and for
 * those the player buys. A board is drawn from strings; Draw fills a new Level through Put, which
 * takes each bubble from its pool and remembers the booster under test. Resolve then gets that
 * level and the bubble that was shot or touched, and its answer is turned into row and column
 * pairs for comparison. Odd rows are staggered by half a tile, so cell (1, 1) touches (0, 1), (0,
 * 2), (1, 0), (1, 2), (2, 1) and (2, 2).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game/bubbles/BoosterBubble.h"
#include "app/game/bubbles/PurchasableBoosterBubble.h"
#include "app/game/common/UpdateVisibility.h"
#include "app/game/level/Level.h"
#include "tests/app/game/bubbles/BubbleScene.h"

namespace game::testing {
namespace {

using Cell = std::pair<int, int>;

// A board drawn one row a string: 'R' 'G' 'B' colour bubbles (lower case: not seen by any
// camera), '#' a stone, '*' the booster under test, '.' empty.
class BoosterResolveTest : public BubbleScene {
protected:
    void Draw(const std::vector<std::string>& rows, ObjectPool* booster) {
        // The first string sets the column count, so the board needs at least one row and row 0
        // must be drawn at full width; odd rows may be one shorter.
        level = std::make_unique<Level>(static_cast<int>(rows.size()),
                                        static_cast<int>(rows[0].size()));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
                const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (ch != '.') Put(r, c, ch, booster);
            }
        }
    }
    Bubble* Put(int r, int c, char ch, ObjectPool* booster) {
        ObjectPool* pool = ch == '*'   ? booster
                           : ch == '#' ? bubblePool->GetBlockerBubblePool(BlockerBubbleType::Stone)
                                       : bubblePool->GetColorBubblePool(Colour(ch));
        // Rows run downwards, so row 2 is placed at y = -2. Odd rows get no half-tile shift here:
        // the expected neighbours follow from row and column, not from these positions.
        Bubble* b = Take(pool, {static_cast<float>(c), static_cast<float>(-r)});
        b->Row = r;
        b->Column = c;
        // Stones and boosters fail this cast and keep their visibility as it is; only the letters
        // carry it, by their case.
        if (auto* color = dynamic_cast<ColorBubble*>(b)) {
            color->GetTransform()
                ->GetChild(0)
                ->GetSceneObject()
                ->GetComponent<UpdateVisibility>()
                ->Visible = std::isupper(static_cast<unsigned char>(ch)) != 0;
        }
        level->Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = b;
        // A board needs one '*', since without it the pointer would still name the booster of the
        // case before.
        if (ch == '*') boosterBubble = b;
        return b;
    }
    static ColorBubbleType Colour(char ch) {
        // Every letter other than R and G counts as blue. Stones, boosters and empty cells never
        // get here, as Put and Draw sort them out first. The cast to unsigned char is needed
        // because toupper is undefined for negative values.
        switch (std::toupper(static_cast<unsigned char>(ch))) {
            case 'R':
                return ColorBubbleType::Red;
            case 'G':
                return ColorBubbleType::Green;
            default:
                return ColorBubbleType::Blue;
        }
    }
    static std::vector<Cell> Cells(const std::vector<Bubble*>& bubbles) {
        std::vector<Cell> cells;
        for (const Bubble* b : bubbles) cells.emplace_back(b->Row, b->Column);
        return cells;
    }
    ObjectPool* BoardBooster(BoosterBubbleType t) { return bubblePool->GetBoosterBubblePool(t); }
    ObjectPool* PlayerBooster(PurchasableBoosterBubbleType t) {
        // The pools are indexed by the enum's number, so their order in the list must match the
        // enum.
        return bubblePool->PurchasableBoosterBubblePools[static_cast<size_t>(ToInt(t))].Get();
    }

    std::unique_ptr<Level> level;
    Bubble* boosterBubble = nullptr;
};

TEST_F(BoosterResolveTest, BoardBoostersNameWhatTheyTakeWithThem) {
    struct Case {
        const char* name;
        BoosterBubbleType type;
        std::vector<std::string> board;
        Cell shot;
        std::vector<Cell> expected;
    };
    // Order is part of the result here. For the colour bomb shot with the red at (0, 0), the reds
    // at (0, 0), (0, 3) and (2, 2) are named, the lower-case one at (0, 2) is passed over as
    // unseen, and the bomb at (1, 1) comes last.
    const std::vector<Case> cases = {
        {"bomb: neighbours in order, then itself",
         BoosterBubbleType::Bomb,
         {"RGBR", "G*#", "BBRG"},
         {0, 0},
         {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 1}, {2, 2}, {1, 1}}},
        {"horizontal bomb: its row left to right",
         BoosterBubbleType::HorizontalBomb,
         {"RGBR", "G.*", "BBRG"},
         {0, 0},
         {{1, 0}, {1, 2}}},
        {"colour bomb: seen bubbles of the shot's colour, then itself",
         BoosterBubbleType::ColorBomb,
         {"RGrR", "G*#", "BBRG"},
         {0, 0},
         {{0, 0}, {0, 3}, {2, 2}, {1, 1}}},
        {"colour bomb against a stone: itself",
         BoosterBubbleType::ColorBomb,
         {"RGBR", "G*#", "BBRG"},
         {1, 2},
         {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.board, BoardBooster(c.type));
        // Holds only because Draw took the '*' from a pool of board boosters; the cast itself
        // checks nothing.
        auto* booster = static_cast<BoosterBubble*>(boosterBubble);
        Bubble* shot = level->GetTile(c.shot.first, c.shot.second);
        EXPECT_EQ(Cells(booster->Resolve(*level, shot)), c.expected);
    }
}

TEST_F(BoosterResolveTest, PlayerBoostersNameWhatTheyPopAroundTheTouchedBubble) {
    struct Case {
        const char* name;
        PurchasableBoosterBubbleType type;
        std::vector<std::string> board;
        Cell touched;
        std::vector<Cell> expected;
    };
    // The touched cell matters in different ways: the circle bomb ignores (0, 0), which isn't its
    // neighbour, while the horizontal bomb clears row 0 because (0, 1) was touched, and leaves out
    // itself in row 1.
    const std::vector<Case> cases = {
        {"circle bomb: neighbours, then itself",
         PurchasableBoosterBubbleType::CircleBomb,
         {"RGB.", "G*.", ".R.."},
         {0, 0},
         {{0, 1}, {0, 2}, {1, 0}, {2, 1}, {1, 1}}},
        {"horizontal bomb: the touched row",
         PurchasableBoosterBubbleType::HorizontalBomb,
         {"RG.B", "G*.", "...."},
         {0, 1},
         {{0, 0}, {0, 1}, {0, 3}}},
        {"rainbow: the touched colour group of any size, then itself",
         PurchasableBoosterBubbleType::RainbowBubble,
         {"RRGB", "R*.", "...."},
         {0, 0},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"rainbow touching a stone: itself",
         PurchasableBoosterBubbleType::RainbowBubble,
         {"#RGB", ".*.", "...."},
         {0, 0},
         {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.board, PlayerBooster(c.type));
        auto* booster = static_cast<PurchasableBoosterBubble*>(boosterBubble);
        Bubble* touched = level->GetTile(c.touched.first, c.touched.second);
        // The booster is passed as the shot bubble too, as a bought booster is itself what the
        // player shoots.
        auto result = Cells(booster->Resolve(*level, booster, touched));
        if (c.type == PurchasableBoosterBubbleType::RainbowBubble) {
            // The group comes in discovery order; only its members and the booster last bind.
            ASSERT_FALSE(result.empty());
            EXPECT_EQ(result.back(), c.expected.back());
            // Sorting stops before the last element, so the booster keeps its place at the end;
            // the expected group cells are written in sorted order to match. The check for an
            // empty result must come first, since back() and end() - 1 need an element.
            std::sort(result.begin(), result.end() - 1);
        }
        EXPECT_EQ(result, c.expected);
    }
}

}  // namespace
}  // namespace game::testing
