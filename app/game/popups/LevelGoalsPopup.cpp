/*
 * Builds the goal rows from the level data and the stored colour list, then runs a timed routine
 * that closes the popup and starts the game. SetGoals consumes the stored colours, so a second
 * call finds none and random-colour rows lose their icons.
 */
#include "app/game/popups/LevelGoalsPopup.h"

#include <string>

#include "app/game/gameplay/GameLogic.h"
#include "app/game/hud/GoalItem.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/popups/GoalRows.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"

namespace game {
namespace {

// The colour list of the level being started, taken out of the store.
std::vector<ColorBubbleType> TakeStoredColours() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    std::vector<ColorBubbleType> colours;
    const int n = prefs.GetInt(LevelGoalsPopup::NumAvailableColorsKey, 0);
    // A count of 3 reads and deletes the keys ending in 0, 1 and 2. A missing entry reads as 0 and
    // still takes its place, which keeps later slots aligned.
    for (int i = 0; i < n; ++i) {
        const std::string key = LevelGoalsPopup::AvailableColorKeyPrefix + std::to_string(i);
        colours.push_back(static_cast<ColorBubbleType>(prefs.GetInt(key, 0)));
        prefs.DeleteKey(key);
    }
    prefs.DeleteKey(LevelGoalsPopup::NumAvailableColorsKey);
    return colours;
}

}  // namespace

void LevelGoalsPopup::SetGoals(const LevelInfo& levelInfo) {
    // Taken before the template check, so the keys are gone from the store even when no row can be
    // made.
    const std::vector<ColorBubbleType> colours = TakeStoredColours();
    if (!goalPrefab) return;
    engine::Transform* parent = goalGroup ? goalGroup->GetTransform() : GetTransform();
    const GoalRowSprites sprites{ColorBubbleSprites, CollectableBubbleSprites, LeafSprite,
                                 &ClearAllSprite};
    for (const LevelGoal& goal : levelInfo.Goals) {
        engine::SceneObject* row = engine::Engine::Instantiate(*goalPrefab);
        row->GetTransform()->SetParent(parent, false);
        if (auto* item = row->GetComponent<GoalItem>())
            GoalRows::Fill(*item, goal, sprites, colours);
    }
}

void LevelGoalsPopup::Start() {
    Popup::Start();
    StartRoutine(CloseAndStartGame());
}

engine::Routine LevelGoalsPopup::CloseAndStartGame() {
    co_await engine::WaitForSeconds(AutoCloseDelay);
    // Close may take this popup away; keep what is needed after it.
    const engine::Ref<BaseScreen> parent = ParentScreen;
    Close();
    // A null or different parent screen fails the cast, and the popup then just closes.
    if (auto* screen = dynamic_cast<GameScreen*>(parent.Get()))
        if (GameLogic* logic = screen->GameLogic.Get()) logic->StartGame();
}

}  // namespace game
