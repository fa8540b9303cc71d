/*
 * Checks the grid walks of LevelUtils on small boards drawn as text, and the mapping from cells to
 * world positions. Walk results are turned into (row, column) lists and mostly compared whole, so
 * the visiting order is held fixed along with the members. The position tests share a fixture with
 * a camera, a layout of known size and an in-memory preference store, whose stored scroll shifts
 * the results. GetEmptyNeighbours is tested there too, because it returns a position with each
 * cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "BoardFixture.h"
#include "app/game/level/LevelUtils.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"

namespace game {
namespace {

using testing::Board;
using testing::Cell;
using testing::Cells;

// Odd rows come out one cell shorter, as Level lays them out: FullBoard(3, 4) gives "RRRR", "RRR",
// "RRRR".
std::vector<std::string> FullBoard(int rows, int columns) {
    std::vector<std::string> picture;
    for (int r = 0; r < rows; ++r) picture.emplace_back(r % 2 == 0 ? columns : columns - 1, 'R');
    return picture;
}

// Hexagonal distance between cells of this layout (odd rows shifted right), via cube coordinates.
int HexDistance(Cell a, Cell b) {
    // Taking half the row, rounded down, off the column undoes the stagger, so that steps between
    // rows follow straight axes. The third cube coordinate is minus the sum of the other two and
    // need not be stored.
    auto cube = [](Cell c) {
        const int x = c.second - (c.first - (c.first & 1)) / 2;
        return std::pair{x, c.first};
    };
    auto [ax, az] = cube(a);
    auto [bx, bz] = cube(b);
    const int dx = ax - bx, dz = az - bz;
    // The largest of the three differences is the number of steps. From (4, 5) to (2, 4), x is 3
    // for both cells, so dx is 0, dz is 2 and the distance is 2.
    return std::max({std::abs(dx), std::abs(dz), std::abs(dx + dz)});
}

TEST(LevelUtils, GetNeighboursFollowsTheParityOffsetsInOrder) {
    Board board(FullBoard(8, 10));
    struct Case {
        Cell cell;
        std::vector<Cell> expected;
    };
    // Order is row above, own row, row below, left to right in each. An even row such as 4 touches
    // columns 4 and 5 of its neighbour rows from column 5, while odd row 3 touches columns 5 and
    // 6, because odd rows sit further right.
    const Case cases[] = {
        {{4, 5}, {{3, 4}, {3, 5}, {4, 4}, {4, 6}, {5, 4}, {5, 5}}},
        {{3, 5}, {{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}},
        {{0, 0}, {{0, 1}, {1, 0}}},
        {{1, 8}, {{0, 8}, {0, 9}, {1, 7}, {2, 8}, {2, 9}}},  // last cell of an odd row
        {{7, 8}, {{6, 8}, {6, 9}, {7, 7}}},                  // last row: the spare row is empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Cells(LevelUtils::GetNeighbours(board.level, board.At(c.cell.first, c.cell.second))),
            c.expected)
            << "(" << c.cell.first << ", " << c.cell.second << ")";
    }
}

TEST(LevelUtils, GetMatchesWalksTheSameColourGroupDepthFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Cell start;
        std::vector<Cell> expected;
    };
    // The start leads the list even when nothing matches it. In the chain case its left neighbour
    // comes before its right one, as in the order of GetNeighbours.
    const Case cases[] = {
        {"lone bubble", {"RG..", "B.."}, {0, 0}, {{0, 0}}},
        {"chain of three from the middle", {"RRR.", "..."}, {0, 1}, {{0, 1}, {0, 0}, {0, 2}}},
        // Depth first: (0, 2) is reached through (0, 1) before (1, 0) is visited.
        {"depth first", {"RRR.", "R.."}, {0, 0}, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}},
        {"other colours end the group", {"RRG.", "GG."}, {0, 0}, {{0, 0}, {0, 1}}},
        {"another kind breaks the group", {"R#R.", "..."}, {0, 0}, {{0, 0}}},
        {"odd-row links", {"....", ".R.", ".RR."}, {2, 1}, {{2, 1}, {1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        Board board(c.picture);
        EXPECT_EQ(Cells(LevelUtils::GetMatches(board.level,
                                               board.ColorAt(c.start.first, c.start.second))),
                  c.expected)
            << c.name;
    }
}

TEST(LevelUtils, GetMatchesIgnoresCovers) {
    Board board({"RRR.", "..."});
    // Matching goes by colour alone: the ice on (0, 1) neither takes it out of the group nor stops
    // the walk from going on to (0, 2).
    board.ColorAt(0, 1).CoverType = CoverType::Ice;
    board.ColorAt(0, 2).CoverType = CoverType::Cloud;
    EXPECT_EQ(Cells(LevelUtils::GetMatches(board.level, board.ColorAt(0, 0))),
              (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}}));
}

TEST(LevelUtils, GetRingVisitsTheRingInItsFixedOrder) {
    Board board(FullBoard(10, 10));
    struct Case {
        Cell centre;
        int radius;
        std::vector<Cell> expected;
    };
    // Radius 0 gives the centre itself. Radius 1 holds the same six cells as GetNeighbours but
    // leaves the centre's own row until last. At radius 2 around (4, 5), rows 3 and 5 come first,
    // then the outer cells of rows 2 and 6, then their middle cells, and finally (4, 3) and (4,
    // 7).
    const Case cases[] = {
        {{4, 5}, 0, {{4, 5}}},
        {{4, 5}, 1, {{3, 4}, {3, 5}, {5, 4}, {5, 5}, {4, 4}, {4, 6}}},
        {{3, 5}, 1, {{2, 5}, {2, 6}, {4, 5}, {4, 6}, {3, 4}, {3, 6}}},
        {{4, 5},
         2,
         {{3, 3},
          {3, 6},
          {5, 3},
          {5, 6},
          {2, 4},
          {2, 6},
          {6, 4},
          {6, 6},
          {6, 5},
          {2, 5},
          {4, 3},
          {4, 7}}},
        {{3, 5},
         2,
         {{2, 4},
          {2, 7},
          {4, 4},
          {4, 7},
          {1, 4},
          {1, 6},
          {5, 4},
          {5, 6},
          {5, 5},
          {1, 5},
          {3, 3},
          {3, 7}}},
        {{0, 0}, 1, {{1, 0}, {0, 1}}},  // cells outside the grid are skipped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(LevelUtils::GetRing(board.level, board.At(c.centre.first, c.centre.second),
                                            c.radius)),
                  c.expected)
            << "(" << c.centre.first << ", " << c.centre.second << ") radius " << c.radius;
    }
}

TEST(LevelUtils, GetRingHoldsExactlyTheCellsAtThatDistance) {
    Board board(FullBoard(14, 14));
    // The centres cover even and odd rows and lie far enough inside the board that a ring of
    // radius 3 loses no cell at an edge.
    for (Cell centre : {Cell{6, 6}, Cell{7, 6}, Cell{7, 7}}) {
        for (int radius = 1; radius <= 3; ++radius) {
            std::vector<Cell> ring = Cells(
                LevelUtils::GetRing(board.level, board.At(centre.first, centre.second), radius));
            std::set<Cell> distinct(ring.begin(), ring.end());
            // A full ring has six cells per step of radius, so 6, 12 and 18 here. With the right
            // count, no repeats and every cell at the right distance, no cell of the ring can be
            // missing.
            EXPECT_EQ(distinct.size(), static_cast<size_t>(6 * radius));
            EXPECT_EQ(ring.size(), distinct.size());
            for (Cell c : ring) EXPECT_EQ(HexDistance(c, centre), radius);
        }
    }
}

TEST(LevelUtils, GetRingSkipsEmptyCells) {
    Board board(FullBoard(10, 10));
    // These are the first and the last cell of the full ring; the four that remain must keep their
    // order.
    board.level.Tiles[3][4] = nullptr;
    board.level.Tiles[4][6] = nullptr;
    EXPECT_EQ(Cells(LevelUtils::GetRing(board.level, board.At(4, 5), 1)),
              (std::vector<Cell>{{3, 5}, {5, 4}, {5, 5}, {4, 4}}));
}

TEST(LevelUtils, GetNeighboursInRadiusSpreadsOnlyThroughOccupiedCells) {
    // (2, 0) is two cells from (2, 2) but the cell between is empty; (2, 5) is three steps away.
    Board board({"......", ".#...", "R.RRRR", "....."});
    Bubble& centre = board.At(2, 2);
    EXPECT_EQ(Cells(LevelUtils::GetNeighboursInRadius(board.level, centre)),
              (std::vector<Cell>{{2, 2}, {1, 1}, {2, 3}}));
    // Each further step widens from the bubbles already found: (2, 3) brings in (2, 4), and the
    // third step brings in (2, 5). (1, 1) adds nothing, because it touches (2, 1), which is empty,
    // and not (2, 0).
    EXPECT_EQ(Cells(LevelUtils::GetNeighboursInRadius(board.level, centre, 2)),
              (std::vector<Cell>{{2, 2}, {1, 1}, {2, 3}, {2, 4}}));
    EXPECT_EQ(Cells(LevelUtils::GetNeighboursInRadius(board.level, centre, 3)),
              (std::vector<Cell>{{2, 2}, {1, 1}, {2, 3}, {2, 4}, {2, 5}}));
}

TEST(LevelUtils, AddNeighbourAppendsOnlyNewBubbles) {
    Board board({"RR..", "..."});
    std::vector<Bubble*> list;
    LevelUtils::AddNeighbour(board.level, list, 0, 1);
    LevelUtils::AddNeighbour(board.level, list, 0, 1);
    LevelUtils::AddNeighbour(board.level, list, 0, 2);   // empty
    LevelUtils::AddNeighbour(board.level, list, -1, 0);  // outside
    LevelUtils::AddNeighbour(board.level, list, 0, 0);
    // Only two of the five calls add an entry, and the list keeps the order of the calls, not that
    // of the grid.
    EXPECT_EQ(Cells(list), (std::vector<Cell>{{0, 1}, {0, 0}}));
}

// Keeps both the order of the islands and the order inside each one, so that the tests can compare
// them exactly.
std::vector<std::vector<Cell>> IslandCells(const Level& level) {
    std::vector<std::vector<Cell>> islands;
    for (const auto& island : LevelUtils::FindFloatingIslands(level))
        islands.push_back(Cells(island));
    return islands;
}

TEST(LevelUtils, FindFloatingIslandsFindsGroupsCutOffFromTheTopRow) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::vector<std::vector<Cell>> expected;
    };
    // In the second case the scan meets (2, 2) first. Its neighbours (2, 3) and (3, 2) are put
    // aside in that order, so (3, 2) is taken before (2, 3). (4, 0) touches neither and forms an
    // island of its own.
    const Case cases[] = {
        {"everything hangs from row 0", {"RG...", ".B..", "..#..", "...."}, {}},
        // Any kind links a group; islands come in scan order, each in last-in-first-out order.
        {"two islands",
         {"RR....", ".....", "..BB..", "..#..", "#....."},
         {{{2, 2}, {3, 2}, {2, 3}}, {{4, 0}}}},
        {"empty board", {"....", "...", "...."}, {}},
    };
    for (const Case& c : cases) {
        Board board(c.picture);
        EXPECT_EQ(IslandCells(board.level), c.expected) << c.name;
    }
}

TEST(LevelUtils, FindFloatingIslandsSeesAGroupWhoseLastLinkToTheTopIsGone) {
    // (0, 0) is the only bubble in row 0, so the other three hang from it through (1, 0). Their
    // different colours do not matter to the link.
    Board board({"R.....", "R....", "GG....", "....."});
    EXPECT_TRUE(IslandCells(board.level).empty());
    board.level.Tiles[0][0] = nullptr;
    EXPECT_EQ(IslandCells(board.level), (std::vector<std::vector<Cell>>{{{1, 0}, {2, 1}, {2, 0}}}));
}

TEST(LevelUtils, FindFloatingIslandsScansTheSpareRowThatNeighboursCannotSee) {
    Board board({"R...", "R..", "R..."});
    board.Put(3, 0, 'G');
    // The spare row reads as empty to the bubbles above, so a bubble there stands alone.
    EXPECT_EQ(IslandCells(board.level), (std::vector<std::vector<Cell>>{{{3, 0}}}));

    board.level.AddBottomRow();
    board.Put(4, 3, 'G');
    // With row 3 in play, the bubble at (3, 0) hangs from (2, 0) and is no longer an island. Row 4
    // is in play as well, and (4, 3) floats because the cells above it, (3, 2) and (3, 3), are
    // empty.
    EXPECT_EQ(IslandCells(board.level), (std::vector<std::vector<Cell>>{{{4, 3}}}));
}

// Sets up what a world position depends on besides the layout: a main camera at height 0 that sees
// 5 units up and down, and a preference store with no scroll in it.
class LevelUtilsPosition : public ::testing::Test {
protected:
    void SetUp() override {
        // The default store is shared by the whole process, so a new one keeps a scroll written by
        // one test out of the next. TearDown replaces it again for the tests that run afterwards.
        engine::PreferenceStore::SetDefault(engine::PreferenceStore::InMemory());
        engine::SceneObject* o = harness.Create("Main Camera");
        o->SetTag("MainCamera");
        camera = o->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        o->GetTransform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        engine::PreferenceStore::SetDefault(engine::PreferenceStore::InMemory());
    }

    engine::testing::Harness harness;
    // Kept so that a test can move or disable the camera and watch the anchor follow.
    engine::Camera* camera = nullptr;
    // Tiles of 1 x 1 on a 10 x 10 board: 9.1 wide, 10 x 0.85 - 2.25 = 6.25 high.
    ScreenLayoutInfo layout = ScreenLayoutInfo::ForBoard(1, 1, 10, 10);
};

TEST_F(LevelUtilsPosition, CellCentresFollowTheCameraAnchorAndTheStoredScroll) {
    ASSERT_NEAR(layout.TotalWidth, 9.1f, 1e-5);
    ASSERT_NEAR(layout.TotalHeight, 6.25f, 1e-5);
    // The screen is 1280 pixels high; 0.6 of it is world y 1 on a camera 5 units half-high.
    struct Case {
        int row, column;
        float scrolled;
        float x, y;
    };
    // Row 0 lies at the anchor 1 plus the board height 6.25, so at 7.25, and each row further down
    // takes off 0.85. Columns are 0.91 apart and start at -9.1 / 2 + 0.455 = -4.095. For (1, 2)
    // that gives x = -4.095 + 1.82 + 0.5 = -1.775, and for (12, 9) with scroll -2, y = 7.25 - 10.2
    // - 2 = -4.95.
    const Case cases[] = {
        {0, 0, 0, -4.095f, 7.25f},
        // Odd rows shift half a tile, not half a cell step.
        {1, 2, 0, -1.775f, 6.4f},
        {-1, 0, 0, -3.595f, 8.1f},
        {0, 0, 1.5f, -4.095f, 8.75f},
        {12, 9, -2, 4.095f, -4.95f},
    };
    for (const Case& c : cases) {
        engine::PreferenceStore::Default().SetFloat("scrolled_height", c.scrolled);
        engine::Vec2 p = LevelUtils::CalculatePosition(layout, c.row, c.column);
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.row << ", " << c.column;
        EXPECT_NEAR(p.y, c.y, 1e-4) << c.row << ", " << c.column;
        engine::Vec2 start = LevelUtils::CalculateUnscrolledPosition(layout, c.row, c.column);
        // The unscrolled position must ignore the stored value: with scroll 1.5 it stays at 8.75 -
        // 1.5 = 7.25.
        EXPECT_NEAR(start.y, c.y - c.scrolled, 1e-4);
    }
    camera->GetTransform()->SetPosition({0, 3, -10});
    // Raising the camera by 3 lifts the anchor from 1 to 4. The -2 is the scroll that the last
    // case left in the store.
    EXPECT_NEAR(LevelUtils::CalculatePosition(layout, 0, 0).y, 4 + 6.25f - 2, 1e-4);
}

TEST_F(LevelUtilsPosition, WithoutAStoredScrollOrAMainCameraTheTermsAreZero) {
    EXPECT_NEAR(LevelUtils::CalculatePosition(layout, 0, 0).y, 7.25f, 1e-4);
    // A disabled camera no longer counts as the main one, so its anchor of 1 drops out and only
    // the board height of 6.25 is left.
    camera->SetEnabled(false);
    EXPECT_NEAR(LevelUtils::CalculatePosition(layout, 0, 0).y, 6.25f, 1e-4);
}

TEST_F(LevelUtilsPosition, GetEmptyNeighboursListsTheCellThenFreeNeighboursWithPositions) {
    Board board({"......", ".....", "......"});
    board.Put(0, 1, 'R');
    board.Put(1, 4, 'R');
    struct Case {
        Cell cell;
        std::vector<Cell> expected;
    };
    // Only the columns limit the search: from (0, 0), the cell (-1, 0) is listed while (-1, -1)
    // and (0, -1) are dropped.
    const Case cases[] = {
        // Row -1 above the top row counts as free.
        {{0, 2}, {{0, 2}, {-1, 1}, {-1, 2}, {0, 3}, {1, 1}, {1, 2}}},
        {{0, 0}, {{0, 0}, {-1, 0}, {1, 0}}},
        // An occupied cell is left out, itself included; (1, 5) lies past the odd row's width.
        {{1, 4}, {{0, 4}, {0, 5}, {1, 3}, {2, 4}, {2, 5}}},
        // Below the last row: the spare row and beyond are free.
        {{3, 2}, {{3, 2}, {2, 2}, {2, 3}, {3, 1}, {3, 3}, {4, 2}, {4, 3}}},
    };
    // With a scroll other than zero, positions computed without it would be off by 0.5 and fail
    // the comparison below.
    engine::PreferenceStore::Default().SetFloat("scrolled_height", 0.5f);
    for (const Case& c : cases) {
        auto free =
            LevelUtils::GetEmptyNeighbours(board.level, c.cell.first, c.cell.second, layout);
        std::vector<Cell> cells;
        for (const EmptyTileInfo& e : free) {
            cells.emplace_back(e.Row, e.Column);
            engine::Vec2 p = LevelUtils::CalculatePosition(layout, e.Row, e.Column);
            EXPECT_NEAR(e.Position.x, p.x, 1e-5);
            EXPECT_NEAR(e.Position.y, p.y, 1e-5);
        }
        EXPECT_EQ(cells, c.expected) << "(" << c.cell.first << ", " << c.cell.second << ")";
    }
}

}  // namespace
}  // namespace game
