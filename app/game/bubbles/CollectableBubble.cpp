/*
 * Chooses a collectable's pop effect by its type; without an effect pool nothing is placed.
 */
#include "app/game/bubbles/CollectableBubble.h"

#include "app/game/systems/FxPool.h"

namespace game {

void CollectableBubble::ShowExplosionFx(FxPool* fxPool) {
    if (fxPool) PlaceEffect(fxPool->GetCollectableBubbleParticlePool(Type));
}

}  // namespace game
