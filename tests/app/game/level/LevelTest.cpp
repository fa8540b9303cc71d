/*
 * Checks how Level stores a staggered grid and which cells it lets callers read. Even rows have
 * the full width and odd rows one cell less, and a new level holds one spare row beyond Rows,
 * which GetTile and GetGround treat as absent until AddBottomRow brings it into play. Most boards
 * are drawn as text, one string per row, and then changed through Put or by writing to Tiles
 * directly.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "app/game/level/Level.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

using testing::Board;

TEST(Level, RowsAlternateWidthsAndEndWithAFullWidthSpareRow) {
    Level level(3, 8);
    ASSERT_EQ(level.Tiles.size(), 4u);
    EXPECT_EQ(level.Tiles[0].size(), 8u);
    EXPECT_EQ(level.Tiles[1].size(), 7u);
    EXPECT_EQ(level.Tiles[2].size(), 8u);
    EXPECT_EQ(level.Tiles[3].size(), 8u);  // spare row, full width though odd
    EXPECT_EQ(level.Rows, 3);
    EXPECT_EQ(level.evenWidth, 8);
    EXPECT_EQ(level.oddWidth, 7);

    // Sizes from a damaged asset never make negative widths.
    Level degenerate(-2, 0);
    EXPECT_EQ(degenerate.Rows, 0);
    EXPECT_EQ(degenerate.oddWidth, 0);
    // Even with no rows in play the spare row is stored, so a non-empty Tiles does not mean that
    // any cell can be read.
    ASSERT_EQ(degenerate.Tiles.size(), 1u);
    EXPECT_EQ(degenerate.GetTile(0, 0), nullptr);
}

TEST(Level, GetTileReadsOnlyCellsInsideRowsAndTheirParityWidth) {
    Board board({"RRRR", "RRR.", "RRRR"});
    board.Put(3, 0, 'G');  // the spare row
    const Level& level = board.level;
    struct Case {
        int row, column;
        bool occupied;
    };
    const Case cases[] = {{0, 0, true},   {0, 3, true},   {1, 2, true},
                          {2, 3, true},   {1, 3, false},  // odd row: one cell narrower
                          {-1, 0, false}, {0, -1, false}, {0, 4, false},
                          {3, 0, false},  {4, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(level.GetTile(c.row, c.column) != nullptr, c.occupied)
            << "(" << c.row << ", " << c.column << ")";
    }
    // Rows are not bounded; the width follows the row's parity (row -1 is odd).
    EXPECT_TRUE(level.IsValidTile(-1, 2));
    EXPECT_FALSE(level.IsValidTile(-1, 3));
    EXPECT_TRUE(level.IsValidTile(-2, 3));
    EXPECT_TRUE(level.IsValidTile(7, 2));
    EXPECT_FALSE(level.IsValidTile(7, 3));
    EXPECT_FALSE(level.IsValidTile(0, -1));
    EXPECT_FALSE(level.IsValidTile(0, 4));
}

TEST(Level, AddBottomRowTurnsTheSpareRowIntoARowInPlay) {
    Board board({"RRRRRRRR", "RRRRRRR", "RRRRRRRR"});
    Bubble* spare = board.Put(3, 0, 'G');
    Level& level = board.level;
    ASSERT_EQ(level.GetTile(3, 0), nullptr);

    level.AddBottomRow();
    // The first call counts both the former spare row and the new one, so Rows goes from 3 to 5
    // while Tiles grows only from 4 to 5.
    EXPECT_EQ(level.Rows, 5);
    ASSERT_EQ(level.Tiles.size(), 5u);
    EXPECT_EQ(level.Tiles[4].size(), 8u);
    EXPECT_EQ(level.GetTile(3, 0), spare);
    EXPECT_EQ(level.GetTile(0, 7), &board.At(0, 7));  // earlier rows keep their cells

    // Row 3 holds 8 entries now but reads at its odd width, 7.
    level.Tiles[3][7] = board.Put(3, 7, 'G');
    EXPECT_EQ(level.GetTile(3, 7), nullptr);

    level.AddBottomRow();
    // After the first call no spare row is left over, so this call raises Rows by one only.
    EXPECT_EQ(level.Rows, 6);
}

TEST(Level, GetGroundIsTheLowestOccupiedRowInPlay) {
    Board empty({"....", "...", "...."});
    EXPECT_EQ(empty.level.GetGround(), -1);
    empty.Put(3, 1, 'R');  // the spare row is not in play
    EXPECT_EQ(empty.level.GetGround(), -1);

    Board board({"R...", "...", "..G."});
    EXPECT_EQ(board.level.GetGround(), 2);
    // The cell is cleared without telling the level, so GetGround has to look at the cells as they
    // are now. Row 1 is empty too, and the answer drops from 2 to 0.
    board.level.Tiles[2][2] = nullptr;
    EXPECT_EQ(board.level.GetGround(), 0);
}

TEST(Level, ToStringDrawsEveryRowOfTilesWithTheSpareRow) {
    Board board({"R..", ".."});
    // X stands for an occupied cell and O for an empty one. The last line is the spare row, drawn
    // at the full width of 3.
    EXPECT_EQ(board.level.ToString(), "XOO\nOO\nOOO\n");
    board.level.AddBottomRow();
    EXPECT_EQ(board.level.ToString(), "XOO\nOO\nOOO\nOOO\n");
}

TEST(Level, ADestroyedBubbleReadsAsAnEmptyCell) {
    Board board({"RG.", ".."});
    // Nothing here clears the entry in Tiles: it still refers to the destroyed bubble, and both
    // GetTile and ToString must treat that as empty.
    engine::Engine::DestroyImmediate(board.At(0, 1).GetSceneObject());
    EXPECT_EQ(board.level.GetTile(0, 1), nullptr);
    EXPECT_EQ(board.level.ToString(), "XOO\nOO\nOOO\n");
}

}  // namespace
}  // namespace game
