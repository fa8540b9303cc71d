/*
 * Turns an enumeration value into a list index and returns the pool found there. Each typed getter
 * passes its own list and that list's name to the static Entry, which does the range check and the
 * logging. The name serves only the error text. FxPool sends its effect lists through the same
 * function.
 */
#include "app/game/systems/BubblePool.h"

#include <string>

#include "app/game/systems/ObjectPool.h"
#include "engine/core/Log.h"

namespace game {

ObjectPool* BubblePool::Entry(const PoolList& list, int index, const char* listName) {
    // With 6 entries, indices 0 to 5 pass while -1 and 6 are refused, so the cast to size_t below
    // never sees a negative value.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Error(std::string("No pool at index ") + std::to_string(index) + " of " +
                           listName + " (" + std::to_string(list.size()) + " configured)");
        return nullptr;
    }
    ObjectPool* pool = list[static_cast<size_t>(index)].Get();
    if (!pool) {
        engine::Log::Error(std::string("The pool at index ") + std::to_string(index) + " of " +
                           listName + " is missing");
    }
    return pool;
}

ObjectPool* BubblePool::GetColorBubblePool(ColorBubbleType type) const {
    return Entry(ColorBubblePools, ToInt(type), "ColorBubblePools");
}
ObjectPool* BubblePool::GetBoosterBubblePool(BoosterBubbleType type) const {
    return Entry(BoosterBubblePools, ToInt(type), "BoosterBubblePools");
}
ObjectPool* BubblePool::GetBlockerBubblePool(BlockerBubbleType type) const {
    return Entry(BlockerBubblePools, ToInt(type), "BlockerBubblePools");
}
ObjectPool* BubblePool::GetCollectableBubblePool(CollectableBubbleType type) const {
    return Entry(CollectableBubblePools, ToInt(type), "CollectableBubblePools");
}
ObjectPool* BubblePool::GetCoverPool(CoverType type) const {
    return Entry(CoverPools, ToInt(type), "CoverPools");
}
ObjectPool* BubblePool::GetPurchasableBoosterBubblePool(BoosterBubbleType type) const {
    return Entry(PurchasableBoosterBubblePools, ToInt(type), "PurchasableBoosterBubblePools");
}

}  // namespace game
