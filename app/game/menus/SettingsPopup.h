#pragma once
// SettingsPopup: the home screen's settings: the sound and music switches as sliders (0 off, 1 on;
// a value is truncated to a whole number) that tell the sound system and keep the setting, and a
// progress reset behind a confirmation popup.
//
// The reset, once confirmed: "last_selected_level" and "next_level" become 0 and the stars of
// levels 1 to 30 ("level_stars_<N>") are deleted; nothing else (best scores, signs learned, bubbles
// popped, the streak, lives, coins, boosters, the stars of later levels) changes. The button then
// shows its disabled sprite and takes no more presses while the popup is open. Declining, or
// closing the confirmation, changes nothing. A settings popup not opened by a screen cannot ask,
// so its reset button does nothing (logged).
#include <memory>

#include "app/game/common/Popup.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace game {

class AnimatedButton;

class SettingsPopup : public Popup {
public:
    static constexpr const char* ConfirmationPopupPath = "Popups/ConfirmationPopup";
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";
    static constexpr const char* NextLevelKey = "next_level";
    // The levels whose stars the reset deletes: 1 to ResetStarLevels.
    static constexpr int ResetStarLevels = 30;
    static constexpr const char* ResetQuestion = "Reset your progress?";
    static constexpr const char* ResetWarning =
        "Your stars and unlocked levels will be cleared. This cannot be undone.";

    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<AnimatedButton> resetProgressButton;
    engine::Ref<engine::Image> resetProgressImage;
    std::shared_ptr<engine::Sprite> resetProgressDisabledSprite;
    int currentSound = 0;
    int currentMusic = 0;

    void OnSoundSliderValueChanged();
    void OnMusicSliderValueChanged();
    // Asks for confirmation; the reset follows an accept.
    void OnResetProgressButtonPressed();
    // The reset itself (see above).
    void ResetProgress();

protected:
    // Shows the stored switches (0 when missing).
    void Start() override;
};

}  // namespace game
