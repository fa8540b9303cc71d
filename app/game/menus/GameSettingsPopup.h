#pragma once
// GameSettingsPopup: the game's two input preferences, reached from the pause popup while the game
// stays paused: the aim buttons ("button_controls") and the magnifier ("zoom_controls"), each shown
// by a slider used as an on/off switch (0 or 1). A press flips the stored value (anything but 1
// turns it on) and the running game applies it at once through the object named "GameScreen";
// without one only the setting changes. Back closes it and opens a fresh pause popup.
#include "app/game/menus/PausingPopup.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class GameSettingsPopup : public PausingPopup {
public:
    static constexpr const char* PausePopupPath = "Popups/PausePopup";

    engine::Ref<engine::Slider> buttonControlsToggle;
    engine::Ref<engine::Slider> magniferToggle;

    void OnButtonControlTogglePressed();
    void OnMagnifierTogglePressed();
    void OnBackButtonPressed();

protected:
    // Shows the stored values (0 when missing).
    void Start() override;
};

}  // namespace game
