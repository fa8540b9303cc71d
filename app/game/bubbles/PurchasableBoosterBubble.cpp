/*
 * Works out which bubbles each booster pops, leaving the popping itself to the caller. The bomb
 * works from its own place in the grid, the other two from the bubble that was touched.
 */
#include "app/game/bubbles/PurchasableBoosterBubble.h"

#include "app/game/bubbles/BoardRows.h"
#include "app/game/level/LevelUtils.h"

namespace game {

std::vector<Bubble*> BombBoosterBubble::Resolve(const Level& level, Bubble* /*shotBubble*/,
                                                Bubble* /*touchedBubble*/) {
    std::vector<Bubble*> out = LevelUtils::GetNeighbours(level, *this);
    out.push_back(this);
    return out;
}

std::vector<Bubble*> HorizontalBombBoosterBubble::Resolve(const Level& level,
                                                          Bubble* /*shotBubble*/,
                                                          Bubble* touchedBubble) {
    if (!touchedBubble) return {};
    // The booster does not add itself here; it is in the list only if it already occupies a cell
    // of that row.
    return board::RowBubbles(level, touchedBubble->Row);
}

std::vector<Bubble*> RainbowBoosterBubble::Resolve(const Level& level, Bubble* /*shotBubble*/,
                                                   Bubble* touchedBubble) {
    std::vector<Bubble*> out;
    // The kind check is what permits the cast below; touching anything else, or nothing, pops the
    // booster alone.
    if (touchedBubble && touchedBubble->Kind() == BubbleKind::Color) {
        out = LevelUtils::GetMatches(level, *static_cast<ColorBubble*>(touchedBubble));
    }
    out.push_back(this);
    return out;
}

}  // namespace game
