#pragma once
// Level: the board grid of a play, which bubble occupies each cell. Rows are numbered from 0 at the
// top; even rows are Columns cells wide, odd rows one narrower (shifted half a tile right).
//
// Right after construction Tiles holds Rows + 1 rows: the last is a spare row of Columns cells
// where a shot may settle below the level's last row; it always reads as empty through GetTile.
// AddBottomRow appends a full-width row and makes Rows the number of rows in Tiles, so there is no
// spare row any more. The game logic owns the grid and writes Tiles directly when a bubble settles
// (keeping the bubble's Row and Column equal to its cell). Cells hold Ref handles, so a bubble
// destroyed while still in the grid reads as an empty cell.
#include <string>
#include <vector>

#include "app/game/bubbles/Bubble.h"
#include "engine/core/Ref.h"

namespace game {

class Level {
public:
    Level(int rows, int columns);

    std::vector<std::vector<engine::Ref<Bubble>>> Tiles;
    // Rows in play, and cells in an even row.
    int Rows = 0;
    int Columns = 0;
    int evenWidth = 0;  // = Columns
    int oddWidth = 0;   // = Columns - 1

    // Appends an empty row of Columns cells (whatever its parity) and sets Rows to the row count.
    void AddBottomRow();
    // The cell's bubble; null for an empty cell and for any cell outside rows 0 to Rows - 1 or
    // outside its row's width.
    [[nodiscard]] Bubble* GetTile(int row, int column) const;
    // Whether the column lies inside the width of the row's parity; the row is not bounded.
    [[nodiscard]] bool IsValidTile(int row, int column) const;
    // Cells in a row of that index: evenWidth for even rows, oddWidth for odd ones (row -1 is odd).
    [[nodiscard]] int RowWidth(int row) const;
    // The lowest row (largest index below Rows) holding a bubble; -1 when the board is empty.
    [[nodiscard]] int GetGround() const;
    // One line per row of Tiles, the spare row included, "X" per occupied and "O" per empty cell,
    // each line ended by "\n".
    [[nodiscard]] std::string ToString() const;
};

}  // namespace game
