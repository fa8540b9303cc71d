#pragma once
// LevelGoalsPopup: the card that shows a level's goals as the game scene starts, one row per goal,
// and then starts the game: 1.5 s after it starts it closes itself and, when the game screen
// opened it, sets the game logic going. Filling the rows consumes the colour list that the bubble
// factory left in the preference store for the level ("num_available_colors" and
// "available_colors_<i>"): the keys are read and deleted.
#include <memory>
#include <vector>

#include "app/game/common/Popup.h"
#include "app/game/screens/IGamePopups.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class LevelGoalsPopup : public Popup, public ILevelGoalsPopup {
public:
    static constexpr const char* NumAvailableColorsKey = "num_available_colors";
    static constexpr const char* AvailableColorKeyPrefix = "available_colors_";
    // Seconds from the popup's start to its close and the start of the game.
    static constexpr float AutoCloseDelay = 1.5f;

    // By ColorBubbleType value, and by CollectableBubbleType value.
    std::vector<std::shared_ptr<engine::Sprite>> ColorBubbleSprites;
    std::vector<std::shared_ptr<engine::Sprite>> CollectableBubbleSprites;
    std::shared_ptr<engine::Sprite> LeafSprite;
    std::shared_ptr<engine::Sprite> ClearAllSprite;
    // Parent of the rows, and the row template (it carries a GoalItem).
    engine::Ref<engine::SceneObject> goalGroup;
    engine::TemplateRef goalPrefab;

    // Reads and deletes the stored colour list, then makes one row per goal in goal order.
    void SetGoals(const LevelInfo& levelInfo) override;

protected:
    // Raises OnOpen, then starts the count-down to the close.
    void Start() override;

private:
    engine::Routine CloseAndStartGame();
};

}  // namespace game
