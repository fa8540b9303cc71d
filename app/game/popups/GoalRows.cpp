/*
 * Dispatches on the type held in the goal variant and hands the row an icon with an amount, or
 * with a fixed word for the top-row goal. A random-colour goal takes two lookups, first its slot
 * in the level's colour list, then that colour in the sprite list. A goal type without a branch
 * here compiles and leaves the row untouched.
 */
#include "app/game/popups/GoalRows.h"

#include <string>
#include <type_traits>
#include <variant>

#include "app/game/hud/GoalItem.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

namespace game {

void GoalRows::Fill(GoalItem& row, const LevelGoal& goal, const GoalRowSprites& sprites,
                    const std::vector<ColorBubbleType>& colours) {
    std::visit(
        [&](const auto& g) {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, CollectBubblesGoal>) {
                row.Initialize(SpriteAt(sprites.colorBubbles, g.Type), g.Amount);
            } else if constexpr (std::is_same_v<G, CollectRandomBubblesGoal>) {
                const auto slot = static_cast<size_t>(g.Type);
                // With colours {2, 0}, slot 1 gives colour 0 and so colorBubbles[0].
                if (static_cast<int>(g.Type) >= 0 && slot < colours.size()) {
                    row.Initialize(SpriteAt(sprites.colorBubbles, colours[slot]), g.Amount);
                } else {
                    engine::Log::Warning("GoalRows: no colour for random slot " +
                                         std::to_string(static_cast<int>(g.Type)));
                    // Initialize is skipped, so the icon stays as the template made it.
                    if (engine::Label* amount = row.amountText.Get())
                        amount->text = std::to_string(g.Amount);
                }
            } else if constexpr (std::is_same_v<G, CollectCollectablesGoal>) {
                row.Initialize(SpriteAt(sprites.collectables, g.Type), g.Amount);
            } else if constexpr (std::is_same_v<G, CollectLeavesGoal>) {
                row.Initialize(sprites.leaf, g.Amount);
            } else if constexpr (std::is_same_v<G, ClearTopRowGoal>) {
                if (sprites.clearAll) row.Initialize(*sprites.clearAll, std::string(ClearAllText));
            }
        },
        goal);
}

}  // namespace game
