#pragma once
// PracticeScreen: the screen of the scene "LevelPractice", shown before a level is played. When it
// starts it shows the level's background (the level in "last_selected_level") and opens the sign
// review popup over its canvas; the popup's start button goes on to the game and its home button
// back to the main menu.
#include "app/game/common/BaseScreen.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class PracticeScreen : public BaseScreen {
public:
    static constexpr const char* ObjectName = "PracticeScreen";
    static constexpr const char* ReviewSignsPopupPath = "Popups/ReviewSignsPopup";
    static constexpr const char* DefaultBackground = "Sprites/Backgrounds/Meadow";

    // Scene references, set by the scene builder.
    engine::Ref<engine::Image> BackgroundImage;
    engine::Ref<engine::Label> LevelText;

    // Opens the review again once the player has closed it (the practice screen holds nothing
    // else); nothing while a popup is open.
    void OnReviewButtonPressed();

protected:
    // Rebinds the sound facade, shows the level and opens the review popup.
    void Start() override;
};

}  // namespace game
