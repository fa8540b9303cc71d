/*
 * Stores the bubbles as rows of handles whose usable width alternates with the row's parity.
 * GetTile goes by Rows and RowWidth, which may cover less than Tiles holds.
 */
#include "app/game/level/Level.h"

#include <algorithm>

namespace game {

// The widths are computed from Columns, so the members have to stay declared in this order.
// Level(3, 8) makes rows of 8, 7 and 8 cells plus a spare of 8.
Level::Level(int rows, int columns)
    : Rows(std::max(rows, 0)),
      Columns(std::max(columns, 0)),
      evenWidth(Columns),
      oddWidth(std::max(Columns - 1, 0)) {
    Tiles.reserve(static_cast<size_t>(Rows) + 1);
    for (int r = 0; r < Rows; ++r) Tiles.emplace_back(static_cast<size_t>(RowWidth(r)));
    Tiles.emplace_back(static_cast<size_t>(Columns));
}

void Level::AddBottomRow() {
    Tiles.emplace_back(static_cast<size_t>(Columns));
    // Counts the former spare row too: after Level(3, 8) the first call takes Rows from 3 to 5,
    // later ones add 1.
    Rows = static_cast<int>(Tiles.size());
}

int Level::RowWidth(int row) const {
    return row % 2 == 0 ? evenWidth : oddWidth;
}

Bubble* Level::GetTile(int row, int column) const {
    if (row < 0 || column < 0 || row >= Rows || column >= RowWidth(row)) return nullptr;
    // Tiles is public and may hold fewer rows than Rows says.
    if (row >= static_cast<int>(Tiles.size())) return nullptr;
    const auto& cells = Tiles[static_cast<size_t>(row)];
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)].Get()
                                                   : nullptr;
}

bool Level::IsValidTile(int row, int column) const {
    return column >= 0 && column < RowWidth(row);
}

int Level::GetGround() const {
    for (int r = std::min(Rows, static_cast<int>(Tiles.size())) - 1; r >= 0; --r) {
        const auto& cells = Tiles[static_cast<size_t>(r)];
        if (std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return cell.Get(); })) {
            return r;
        }
    }
    return -1;
}

std::string Level::ToString() const {
    std::string text;
    for (const auto& row : Tiles) {
        for (const auto& cell : row) text += cell ? 'X' : 'O';
        text += '\n';
    }
    return text;
}

}  // namespace game
