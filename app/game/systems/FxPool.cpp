/*
 * Finds the effect pool for a bubble or cover type by using the value as an index into the
 * matching list. The lookups go through BubblePool::Entry, so an index out of range or an empty
 * entry is logged under the list name given here and comes back as null.
 */
#include "app/game/systems/FxPool.h"

namespace game {

ObjectPool* FxPool::GetColorBubbleParticlePool(ColorBubbleType type) const {
    return BubblePool::Entry(ColorBubbleParticlePools, ToInt(type), "ColorBubbleParticlePools");
}
ObjectPool* FxPool::GetBlockerBubbleParticlePool(BlockerBubbleType type) const {
    return BubblePool::Entry(BlockerBubbleParticlePools, ToInt(type), "BlockerBubbleParticlePools");
}
ObjectPool* FxPool::GetBoosterBubbleParticlePool(BoosterBubbleType type) const {
    return BubblePool::Entry(BoosterBubbleParticlePools, ToInt(type), "BoosterBubbleParticlePools");
}
ObjectPool* FxPool::GetCollectableBubbleParticlePool(CollectableBubbleType type) const {
    return BubblePool::Entry(CollectableBubbleParticlePools, ToInt(type),
                             "CollectableBubbleParticlePools");
}
ObjectPool* FxPool::GetCoverParticlePool(CoverType type) const {
    return BubblePool::Entry(CoverParticlePools, ToInt(type), "CoverParticlePools");
}

}  // namespace game
