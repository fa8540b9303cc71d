#pragma once
// EmptyTileInfo: a free board cell offered as a landing place, with its centre in world units.
#include "engine/core/Math.h"

namespace game {

struct EmptyTileInfo {
    int Row = 0;
    int Column = 0;
    engine::Vec2 Position;
};

}  // namespace game
