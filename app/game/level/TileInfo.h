#pragma once
// TileInfo: what a level asset puts in one board cell. A cell holds one of the kinds below, or no
// tile at all (an empty cell, std::nullopt in a LevelRow). The bubble factory turns each kind into
// a bubble; TileKindName gives the kind's name as stored in level assets.
#include <string_view>
#include <variant>

#include "app/game/common/BubbleTypes.h"

namespace game {

// A colour bubble of a fixed colour, with an optional cover.
struct BubbleTileInfo {
    ColorBubbleType Type = ColorBubbleType::Black;
    game::CoverType CoverType = game::CoverType::None;
    bool operator==(const BubbleTileInfo&) const = default;
};

// A colour bubble of the level's colour list entry at the slot (wrapping around the list).
struct RandomBubbleTileInfo {
    RandomBubbleType Type = RandomBubbleType::Random1;
    game::CoverType CoverType = game::CoverType::None;
    bool operator==(const RandomBubbleTileInfo&) const = default;
};

struct BlockerTileInfo {
    BlockerBubbleType BubbleType = BlockerBubbleType::Stone;
    bool operator==(const BlockerTileInfo&) const = default;
};

// A board booster bubble.
struct BoosterTileInfo {
    BoosterBubbleType BubbleType = BoosterBubbleType::Bomb;
    bool operator==(const BoosterTileInfo&) const = default;
};

struct CollectableTileInfo {
    CollectableBubbleType Type = CollectableBubbleType::Fish;
    bool operator==(const CollectableTileInfo&) const = default;
};

using TileInfo = std::variant<BubbleTileInfo, RandomBubbleTileInfo, BlockerTileInfo,
                              BoosterTileInfo, CollectableTileInfo>;

// "BubbleTileInfo", "RandomBubbleTileInfo", ...: the kind's name in level assets.
[[nodiscard]] constexpr std::string_view TileKindName(const TileInfo& tile) {
    struct Namer {
        constexpr std::string_view operator()(const BubbleTileInfo&) const {
            return "BubbleTileInfo";
        }
        constexpr std::string_view operator()(const RandomBubbleTileInfo&) const {
            return "RandomBubbleTileInfo";
        }
        constexpr std::string_view operator()(const BlockerTileInfo&) const {
            return "BlockerTileInfo";
        }
        constexpr std::string_view operator()(const BoosterTileInfo&) const {
            return "BoosterTileInfo";
        }
        constexpr std::string_view operator()(const CollectableTileInfo&) const {
            return "CollectableTileInfo";
        }
    };
    return std::visit(Namer{}, tile);
}

}  // namespace game
