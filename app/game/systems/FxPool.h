#pragma once
// FxPool: the registry of the effect pools of a scene, one list per enumeration (entry i serves
// value i) plus the leaf and energy effects. The pools are components on objects below the
// registry's own object. A value beyond a configured list gets null with a logged error; callers
// guard against it.
#include "app/game/common/BubbleTypes.h"
#include "app/game/systems/BubblePool.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectPool;

class FxPool : public engine::Component {
public:
    using PoolList = BubblePool::PoolList;

    PoolList ColorBubbleParticlePools;
    PoolList BlockerBubbleParticlePools;
    // The game logic also uses the HorizontalBomb entry for the player's horizontal bomb.
    PoolList BoosterBubbleParticlePools;
    PoolList CollectableBubbleParticlePools;
    PoolList CoverParticlePools;
    engine::Ref<ObjectPool> LeafParticlePool;
    // The explosion of the energy bubble and of the player's other booster bubbles.
    engine::Ref<ObjectPool> EnergyBubblePool;

    [[nodiscard]] ObjectPool* GetColorBubbleParticlePool(ColorBubbleType type) const;
    [[nodiscard]] ObjectPool* GetBlockerBubbleParticlePool(BlockerBubbleType type) const;
    [[nodiscard]] ObjectPool* GetBoosterBubbleParticlePool(BoosterBubbleType type) const;
    [[nodiscard]] ObjectPool* GetCollectableBubbleParticlePool(CollectableBubbleType type) const;
    [[nodiscard]] ObjectPool* GetCoverParticlePool(CoverType type) const;
};

}  // namespace game
