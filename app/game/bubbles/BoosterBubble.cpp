/*
 * Works out which bubbles each booster kind takes with it when it fires, and shows its pop effect.
 * The Resolve methods only list bubbles; popping them is left to the caller.
 */
#include "app/game/bubbles/BoosterBubble.h"

#include "app/game/bubbles/BoardRows.h"
#include "app/game/level/LevelUtils.h"
#include "app/game/systems/FxPool.h"

namespace game {

void BoosterBubble::ShowExplosionFx(FxPool* fxPool) {
    if (fxPool) PlaceEffect(fxPool->GetBoosterBubbleParticlePool(Type));
}

std::vector<Bubble*> BombBubble::Resolve(const Level& level, Bubble* /*shotBubble*/) {
    std::vector<Bubble*> out = LevelUtils::GetNeighbours(level, *this);
    out.push_back(this);
    return out;
}

std::vector<Bubble*> HorizontalBombBubble::Resolve(const Level& level, Bubble* /*shotBubble*/) {
    // No separate push of this: the booster sits in the row being scanned, so it is already
    // listed.
    return board::RowBubbles(level, Row);
}

std::vector<Bubble*> ColorBombBubble::Resolve(const Level& level, Bubble* shotBubble) {
    std::vector<Bubble*> out;
    if (shotBubble && shotBubble->Kind() == BubbleKind::Color) {
        const ColorBubbleType colour = static_cast<ColorBubble*>(shotBubble)->Type;
        for (int r = 0; r < level.Rows; ++r) {
            for (Bubble* b : board::RowBubbles(level, r)) {
                if (b->Kind() != BubbleKind::Color) continue;
                auto* c = static_cast<ColorBubble*>(b);
                if (c->Type == colour && c->Visible()) out.push_back(b);
            }
        }
    }
    // The loop skips bubbles that are not colour bubbles, this booster included, so it is listed
    // exactly once.
    out.push_back(this);
    return out;
}

}  // namespace game
