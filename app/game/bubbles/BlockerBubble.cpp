/*
 * Places the pop effect matching the blocker's type at the bubble's position.
 */
#include "app/game/bubbles/BlockerBubble.h"

#include "app/game/systems/FxPool.h"

namespace game {

void BlockerBubble::ShowExplosionFx(FxPool* fxPool) {
    if (fxPool) PlaceEffect(fxPool->GetBlockerBubbleParticlePool(Type));
}

}  // namespace game
