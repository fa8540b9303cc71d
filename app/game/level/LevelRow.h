#pragma once
// LevelRow: the tiles of one board row of a level asset, left to right. An even row has Columns
// entries and an odd row Columns - 1; an empty optional is an empty cell.
#include <optional>
#include <vector>

#include "app/game/level/TileInfo.h"

namespace game {

struct LevelRow {
    std::vector<std::optional<TileInfo>> Tiles;
    bool operator==(const LevelRow&) const = default;
};

}  // namespace game
