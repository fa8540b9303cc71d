// The grid walks against plain implementations kept here (sets of pointers, recursion), on many
// random boards: any list that differs, in members or in order, is a fault of the reused buffers
// and cell marks. A share of the boards break the rule that a bubble lies in the cell its Row and
// Column name, so the walks that mark bubbles by identity are held to the same lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "app/game/level/LevelUtils.h"

namespace game {
namespace {

using BubbleSet = std::set<const Bubble*>;

std::vector<ColorBubble*> SameColourNeighbours(const Level& level, const ColorBubble& b) {
    std::vector<ColorBubble*> same;
    for (auto [dr, dc] : LevelUtils::NeighbourOffsets(b.Row)) {
        Bubble* n = level.GetTile(b.Row + dr, b.Column + dc);
        if (n && n->Kind() == BubbleKind::Color && static_cast<ColorBubble*>(n)->Type == b.Type)
            same.push_back(static_cast<ColorBubble*>(n));
    }
    return same;
}

void VisitMatches(const Level& level, ColorBubble* b, BubbleSet& in, std::vector<Bubble*>& out) {
    const std::vector<ColorBubble*> same = SameColourNeighbours(level, *b);
    if (same.empty()) return;
    if (in.insert(b).second) out.push_back(b);
    for (ColorBubble* n : same)
        if (!in.contains(n)) VisitMatches(level, n, in, out);
}

std::vector<Bubble*> ReferenceMatches(const Level& level, ColorBubble& start) {
    BubbleSet in;
    std::vector<Bubble*> out;
    VisitMatches(level, &start, in, out);
    if (!in.contains(&start)) out.push_back(&start);
    return out;
}

std::vector<std::vector<Bubble*>> ReferenceIslands(const Level& level) {
    BubbleSet processed;
    std::vector<std::vector<Bubble*>> islands;
    for (const auto& row : level.Tiles) {
        for (const auto& cell : row) {
            Bubble* start = cell.Get();
            if (!start || !processed.insert(start).second) continue;
            std::vector<Bubble*> island;
            std::vector<Bubble*> stack{start};
            bool fromTop = false;
            while (!stack.empty()) {
                Bubble* b = stack.back();
                stack.pop_back();
                island.push_back(b);
                fromTop = fromTop || b->Row == 0;
                for (auto [dr, dc] : LevelUtils::NeighbourOffsets(b->Row)) {
                    Bubble* n = level.GetTile(b->Row + dr, b->Column + dc);
                    if (n && processed.insert(n).second) stack.push_back(n);
                }
            }
            if (!fromTop) islands.push_back(island);
        }
    }
    return islands;
}

std::vector<Bubble*> ReferenceInRadius(const Level& level, Bubble& bubble, int radius) {
    std::vector<Bubble*> result = LevelUtils::GetNeighboursInRadius(level, bubble);
    BubbleSet seen(result.begin(), result.end());
    for (int step = 1; step < radius; ++step) {
        const size_t count = result.size();
        for (size_t i = 0; i < count; ++i) {
            for (Bubble* b : LevelUtils::GetNeighboursInRadius(level, *result[i]))
                if (seen.insert(b).second) result.push_back(b);
        }
    }
    return result;
}

// Bubbles made once and placed on each random board afresh.
class RandomBoards : public ::testing::Test {
protected:
    static constexpr size_t kPool = 41 * 12 + 13;

    void SetUp() override {
        for (size_t i = 0; i < kPool; ++i) {
            colours.push_back(harness.Create("c")->AddComponent<ColorBubble>());
            others.push_back(harness.Create("o")->AddComponent<testing::OtherBubble>());
        }
    }

    // A board of random size and fill: empty cells, bubbles of another kind and colour bubbles
    // of a few colours, the spare row too; sometimes with an extra full-width row appended.
    // With `broken`, a few bubbles also sit in a second cell or name a cell they are not in.
    Level Make(std::mt19937& rng, bool broken) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        Level level(pick(1, 40), pick(1, 12));
        if (pick(0, 4) == 0) level.AddBottomRow();
        const int emptyPercent = pick(0, 60);
        const int otherPercent = pick(0, 15);
        const int colourCount = pick(1, 4);
        size_t nextColour = 0, nextOther = 0;
        std::vector<Bubble*> placed;
        for (size_t r = 0; r < level.Tiles.size(); ++r) {
            for (size_t c = 0; c < level.Tiles[r].size(); ++c) {
                const int roll = pick(0, 99);
                if (roll < emptyPercent) continue;
                Bubble* b = nullptr;
                if (roll < emptyPercent + otherPercent) {
                    b = others[nextOther++];
                } else {
                    auto* color = colours[nextColour++];
                    color->Type = static_cast<ColorBubbleType>(pick(0, colourCount - 1));
                    b = color;
                }
                b->Row = static_cast<int>(r);
                b->Column = static_cast<int>(c);
                level.Tiles[r][c] = b;
                placed.push_back(b);
            }
        }
        if (broken && !placed.empty()) {
            for (int n = pick(1, 3); n > 0; --n) {
                Bubble* b =
                    placed[static_cast<size_t>(pick(0, static_cast<int>(placed.size()) - 1))];
                const auto r =
                    static_cast<size_t>(pick(0, static_cast<int>(level.Tiles.size()) - 1));
                auto& row = level.Tiles[r];
                if (row.empty()) continue;  // the odd rows of a one-column board
                const auto c = static_cast<size_t>(pick(0, static_cast<int>(row.size()) - 1));
                if (pick(0, 1) == 0) {
                    row[c] = b;  // in two cells
                } else {
                    b->Row = static_cast<int>(r);  // names a cell it is not in
                    b->Column = static_cast<int>(c);
                }
            }
        }
        return level;
    }

    engine::testing::Harness harness;
    std::vector<ColorBubble*> colours;
    std::vector<testing::OtherBubble*> others;
};

TEST_F(RandomBoards, WalksGiveThePlainImplementationsLists) {
    std::mt19937 rng(20261230);
    for (int boardNumber = 0; boardNumber < 400; ++boardNumber) {
        const bool broken = boardNumber % 5 == 4;
        Level level = Make(rng, broken);
        const std::string where = "board " + std::to_string(boardNumber) +
                                  (broken ? " (broken)" : "") + "\n" + level.ToString();

        EXPECT_EQ(LevelUtils::FindFloatingIslands(level), ReferenceIslands(level)) << where;

        std::vector<Bubble*> bubbles;
        for (const auto& row : level.Tiles)
            for (const auto& cell : row)
                if (cell) bubbles.push_back(cell.Get());
        // A sample of starts, so that a board costs a bounded time under the sanitizers.
        std::shuffle(bubbles.begin(), bubbles.end(), rng);
        if (bubbles.size() > 16) bubbles.resize(16);
        for (Bubble* b : bubbles) {
            const std::string at =
                where + "from (" + std::to_string(b->Row) + ", " + std::to_string(b->Column) + ")";
            if (b->Kind() == BubbleKind::Color) {
                auto& color = static_cast<ColorBubble&>(*b);
                ASSERT_EQ(LevelUtils::GetMatches(level, color), ReferenceMatches(level, color))
                    << at;
            }
            for (int radius = 0; radius <= 4; ++radius)
                ASSERT_EQ(LevelUtils::GetNeighboursInRadius(level, *b, radius),
                          ReferenceInRadius(level, *b, radius))
                    << at << " radius " << radius;
        }
    }
}

}  // namespace
}  // namespace game
