/*
 * Fills a level card from the level's data and the stored star count, and shares the level's
 * colours through the preference store. LoadLevelData must run before the play button is used,
 * because the button stores the number kept by that call.
 */
#include "app/game/popups/StartGamePopup.h"

#include <string>

#include "app/game/hud/GoalItem.h"
#include "app/game/level/FileUtils.h"
#include "app/game/popups/GoalRows.h"
#include "app/game/popups/LevelGoalsPopup.h"
#include "app/game/screens/ScreenTransition.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void StartGamePopup::LoadLevelData(int levelNum) {
    // Kept before the level is looked up, so the number is set even when the load fails and the
    // rest of the card stays as it was.
    numLevel = levelNum;
    const std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(levelNum);
    if (!info) {
        engine::Log::Warning("StartGamePopup: no level " + std::to_string(levelNum));
        return;
    }
    if (engine::Label* label = levelText.Get())
        label->text = LevelTextPrefix + std::to_string(levelNum);
    if (engine::Label* label = numBubblesText.Get()) label->text = std::to_string(info->NumBubbles);

    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const int stars = prefs.GetInt("level_stars_" + std::to_string(levelNum), 0);
    const engine::Ref<engine::Image>* images[] = {&star1Image, &star2Image, &star3Image};
    // The range check keeps the loop inside the three-image array. A stored 2 lights the first and
    // second star, while 0 or a value above 3 leaves the images as they are.
    if (stars >= 1 && stars <= 3)
        for (int i = 0; i < stars; ++i)
            if (engine::Image* image = images[i]->Get()) image->sprite = enabledStarSprite;

    const std::vector<ColorBubbleType>& colours = info->AvailableColors;
    // Keys are indexed from 0 and old ones are not removed. After a level with 5 colours, one with
    // 3 overwrites indices 0 to 2 and leaves 3 and 4 behind, so only this count tells how many are
    // current.
    prefs.SetInt(LevelGoalsPopup::NumAvailableColorsKey, static_cast<int>(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i)
        prefs.SetInt(LevelGoalsPopup::AvailableColorKeyPrefix + std::to_string(i),
                     static_cast<int>(colours[i]));

    if (!goalPrefab) return;
    // Without a goal group the rows hang directly under the popup.
    engine::Transform* parent = goalGroup ? goalGroup->GetTransform() : GetTransform();
    const GoalRowSprites sprites{ColorBubbleSprites, CollectableBubbleSprites, LeafSprite};
    for (const LevelGoal& goal : info->Goals) {
        engine::SceneObject* row = engine::Engine::Instantiate(*goalPrefab);
        row->GetTransform()->SetParent(parent, false);
        if (auto* item = row->GetComponent<GoalItem>())
            GoalRows::Fill(*item, goal, sprites, colours);
    }
}

// The level is stored before the transition starts, so the next scene can read it.
void StartGamePopup::OnPlayButtonPressed() {
    engine::PreferenceStore::Default().SetInt("last_selected_level", numLevel);
    if (auto* transition = GetComponent<ScreenTransition>()) transition->PerformTransition();
}

}  // namespace game
