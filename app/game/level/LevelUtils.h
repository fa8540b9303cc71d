#pragma once
// LevelUtils: the geometric questions the rules ask of the board grid: the six neighbours of a
// cell, same-colour groups, rings at an exact hexagonal distance, bubbles within a few steps, free
// cells around a cell with their positions, groups cut off from the top row, and the world
// position of any cell. Nothing here changes the grid. The bubbles passed in must be placed in the
// grid (their Row and Column are used). Results are fresh lists of raw pointers, valid while the
// bubbles stay in the grid; hold engine::Ref handles to keep a bubble across frames. The walks
// keep their visited marks and stacks in buffers reused per thread, so a walk allocates little
// more than the list it returns.
#include <array>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/game/level/EmptyTileInfo.h"
#include "app/game/level/Level.h"
#include "app/game/level/ScreenLayoutInfo.h"

namespace game {

class LevelUtils {
public:
    LevelUtils() = delete;

    using BubbleSet = std::unordered_set<const Bubble*>;

    // The (row, column) offsets of the six neighbours of a cell in a row of that parity, in the
    // order every neighbour walk uses: the two above, left, right, the two below.
    [[nodiscard]] static const std::array<std::pair<int, int>, 6>& NeighbourOffsets(int row);

    // The occupied neighbour cells of the bubble's cell, in neighbour order, any kind.
    [[nodiscard]] static std::vector<Bubble*> GetNeighbours(const Level& level, Bubble& bubble);
    // The connected group of same-colour colour bubbles containing it, in depth-first discovery
    // order; other kinds break a group and covers do not matter. Always holds the bubble itself.
    [[nodiscard]] static std::vector<Bubble*> GetMatches(const Level& level,
                                                         ColorBubble& colorBubble);
    // The bubbles at exactly that hexagonal distance, in ring order: the diagonal rows pairwise
    // (above left, above right, below left, below right) outwards, then the far rows' inner
    // cells, then the cells left and right on the bubble's own row. Radius 0 is the bubble itself.
    [[nodiscard]] static std::vector<Bubble*> GetRing(const Level& level, Bubble& bubble,
                                                      int radius);
    // The bubble's own cell, then its occupied neighbours, without repeats.
    [[nodiscard]] static std::vector<Bubble*> GetNeighboursInRadius(const Level& level,
                                                                    Bubble& bubble);
    // The bubbles reachable from it in at most `radius` steps through occupied cells, itself
    // included.
    [[nodiscard]] static std::vector<Bubble*> GetNeighboursInRadius(const Level& level,
                                                                    Bubble& bubble, int radius);
    // Appends the cell's bubble to the list when there is one not yet in it.
    static void AddNeighbour(const Level& level, std::vector<Bubble*>& list, int row, int column);
    // The free cells among the cell itself and its six neighbours, in that order. Rows are not
    // bounded: cells above the top row (row -1) and below the last row count as free.
    [[nodiscard]] static std::vector<EmptyTileInfo> GetEmptyNeighbours(
        const Level& level, int row, int column, const ScreenLayoutInfo& layoutInfo);
    [[nodiscard]] static EmptyTileInfo GenerateEmptyTileInfo(const ScreenLayoutInfo& layoutInfo,
                                                             int row, int column);
    // World centre of the cell: the board is anchored at 0.6 of the main camera's pixel height
    // and moved by the stored "scrolled_height". Without a main camera the anchor is y = 0.
    [[nodiscard]] static engine::Vec2 CalculatePosition(const ScreenLayoutInfo& layoutInfo, int row,
                                                        int column);
    // The same without the scroll: where the cell lies when the level starts.
    [[nodiscard]] static engine::Vec2 CalculateUnscrolledPosition(
        const ScreenLayoutInfo& layoutInfo, int row, int column);
    // The groups of connected bubbles (any kind) with no member in row 0; rows and cells are
    // scanned in order, the spare row included, and each group is in depth-first discovery order.
    [[nodiscard]] static std::vector<std::vector<Bubble*>> FindFloatingIslands(const Level& level);
    // The connected group containing `start`, skipping bubbles in `processed` and adding every
    // visited one to it. A null start (an empty cell) gives an empty group.
    [[nodiscard]] static std::vector<Bubble*> FindIsland(const Level& level, Bubble* start,
                                                         BubbleSet& processed);
};

}  // namespace game
