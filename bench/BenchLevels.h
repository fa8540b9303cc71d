#pragma once
// Levels the benchmarks pick from the shipped content.
#include <cstddef>
#include <memory>

#include "app/game/level/FileUtils.h"
#include "app/game/level/LevelInfo.h"

namespace bench {

// The shipped level with the most bubbles on its board.
inline int FullestLevel() {
    int best = 1;
    size_t most = 0;
    for (int n = 1;; ++n) {
        const std::shared_ptr<game::LevelInfo> info = game::FileUtils::LoadLevel(n);
        if (!info) break;
        size_t tiles = 0;
        for (int r = 0; r < info->Rows; ++r)
            for (int c = 0; c < info->Columns; ++c) tiles += info->TileAt(r, c) != nullptr;
        if (tiles > most) {
            most = tiles;
            best = n;
        }
    }
    return best;
}

}  // namespace bench
