#pragma once
// GoalRows: how the goal popups fill one GoalItem row for a level goal — the goal kind's icon and
// its amount; a random-colour goal shows the colour its slot names in the level's colour list,
// and the clear-the-top-row goal a large icon over the text "All" (or nothing, for a popup that
// leaves that row as made).
#include <memory>
#include <vector>

#include "app/game/common/BubbleTypes.h"
#include "app/game/gameplay/LevelGoal.h"

namespace engine {
class Sprite;
}

namespace game {

class GoalItem;

struct GoalRowSprites {
    // By ColorBubbleType value, and by CollectableBubbleType value.
    const std::vector<std::shared_ptr<engine::Sprite>>& colorBubbles;
    const std::vector<std::shared_ptr<engine::Sprite>>& collectables;
    const std::shared_ptr<engine::Sprite>& leaf;
    // Null: the clear-the-top-row row stays as it was made.
    const std::shared_ptr<engine::Sprite>* clearAll = nullptr;
};

struct GoalRows {
    GoalRows() = delete;

    static constexpr const char* ClearAllText = "All";

    // The sprite at the enumeration value's index, or null past the list's end.
    template <class E>
    [[nodiscard]] static std::shared_ptr<engine::Sprite> SpriteAt(
        const std::vector<std::shared_ptr<engine::Sprite>>& sprites, E value) {
        const auto index = static_cast<size_t>(value);
        return static_cast<int>(value) >= 0 && index < sprites.size() ? sprites[index] : nullptr;
    }

    // Fills the row for the goal. `colours` is the level's colour list that random-colour goals
    // index by slot; a slot past its end gets the amount without an icon (logged).
    static void Fill(GoalItem& row, const LevelGoal& goal, const GoalRowSprites& sprites,
                     const std::vector<ColorBubbleType>& colours);
};

}  // namespace game
