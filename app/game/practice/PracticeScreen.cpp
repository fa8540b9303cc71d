/*
 * Shows the level about to be played and opens the sign review on top of it. The review opens even
 * when the level cannot be loaded.
 */
#include "app/game/practice/PracticeScreen.h"

#include <memory>
#include <string>

#include "app/game/common/Popup.h"
#include "app/game/level/FileUtils.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void PracticeScreen::Start() {
    BaseScreen::Start();
    const int level = engine::PreferenceStore::Default().GetInt("last_selected_level", 0);
    const std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(level);
    if (engine::Image* image = BackgroundImage.Get()) {
        // The default picture serves both a missing level and a level that names no background.
        const std::string path =
            info && !info->BackgroundSprite.empty() ? info->BackgroundSprite : DefaultBackground;
        // When no sprite is found the image keeps what it had.
        if (auto sprite = GameSprites::Get(path)) image->sprite = std::move(sprite);
    }
    if (engine::Label* label = LevelText.Get())
        label->text = info ? "Level " + std::to_string(info->Number) : "";
    OpenPopup<Popup>(ReviewSignsPopupPath);
}

void PracticeScreen::OnReviewButtonPressed() {
    // Stops repeated presses from stacking a second review on the first.
    if (PopupCount() > 0) return;
    OpenPopup<Popup>(ReviewSignsPopupPath);
}

}  // namespace game
