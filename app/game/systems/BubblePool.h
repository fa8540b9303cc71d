#pragma once
// BubblePool: the registry of the bubble, cover and leaf pools of a scene. Each list's entry i
// serves the enumeration value i, so the lists are configured in enumeration order (entries that
// are never asked for, CoverType::None and PurchasableBoosterBubbleType::SuperAim, may be null).
// The pools are components on objects below the registry's own object. A value beyond a configured
// list gets null with a logged error; callers guard against it.
#include <vector>

#include "app/game/common/BubbleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectPool;

class BubblePool : public engine::Component {
public:
    using PoolList = std::vector<engine::Ref<ObjectPool>>;

    PoolList ColorBubblePools;
    PoolList BoosterBubblePools;
    PoolList BlockerBubblePools;
    PoolList CollectableBubblePools;
    PoolList CoverPools;
    PoolList PurchasableBoosterBubblePools;
    engine::Ref<ObjectPool> EnergyBubblePool;
    engine::Ref<ObjectPool> LeafPool;

    [[nodiscard]] ObjectPool* GetColorBubblePool(ColorBubbleType type) const;
    [[nodiscard]] ObjectPool* GetBoosterBubblePool(BoosterBubbleType type) const;
    [[nodiscard]] ObjectPool* GetBlockerBubblePool(BlockerBubbleType type) const;
    [[nodiscard]] ObjectPool* GetCollectableBubblePool(CollectableBubbleType type) const;
    [[nodiscard]] ObjectPool* GetCoverPool(CoverType type) const;
    // The entry of PurchasableBoosterBubblePools at the given value's index (the parameter is
    // typed with the board booster enumeration; the player's bubbles index the list directly).
    [[nodiscard]] ObjectPool* GetPurchasableBoosterBubblePool(BoosterBubbleType type) const;

    // The entry at index of the named list, or null with a logged error when the index lies
    // outside it (or the entry is empty).
    [[nodiscard]] static ObjectPool* Entry(const PoolList& list, int index, const char* listName);
};

}  // namespace game
