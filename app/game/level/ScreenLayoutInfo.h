#pragma once
// ScreenLayoutInfo: the board's tile size and total size in world units, which the cell positions
// are computed from.
#include "app/game/common/GameplayConstants.h"
#include "engine/core/Math.h"

namespace game {

struct ScreenLayoutInfo {
    float TileWidth = 0;
    float TileHeight = 0;
    float TotalWidth = 0;
    float TotalHeight = 0;

    // The layout of a board of that many rows and columns of tiles of that size: the width of
    // Columns cell steps, and the height of Rows row steps less the height adjustment.
    [[nodiscard]] static ScreenLayoutInfo ForBoard(float tileWidth, float tileHeight, int rows,
                                                   int columns) {
        return {tileWidth, tileHeight,
                tileWidth * static_cast<float>(columns) * GameplayConstants::TileWidthMultiplier,
                tileHeight * static_cast<float>(rows) * GameplayConstants::TileHeightMultiplier -
                    GameplayConstants::HeightAdjustment};
    }
};

}  // namespace game
