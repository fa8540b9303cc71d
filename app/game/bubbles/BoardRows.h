#pragma once
// Walks over board rows shared by the booster kinds.
#include <vector>

#include "app/game/bubbles/Bubble.h"
#include "app/game/level/Level.h"

namespace game::board {

// The occupied cells of the row, left to right; nothing for a row outside the grid.
inline std::vector<Bubble*> RowBubbles(const Level& level, int row) {
    std::vector<Bubble*> out;
    const int width = level.RowWidth(row);
    for (int c = 0; c < width; ++c) {
        if (Bubble* b = level.GetTile(row, c)) out.push_back(b);
    }
    return out;
}

}  // namespace game::board
