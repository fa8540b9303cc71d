#pragma once
// HomeScreen: the game package's home screen. Starting it rebinds the sound facade (as every
// screen does) and then creates the background music from `bgMusicPrefab` unless a background
// music object already exists in the loaded scenes, so coming back home never doubles the music.
#include "app/game/common/BaseScreen.h"
#include "engine/core/Template.h"

namespace game {

class HomeScreen : public BaseScreen {
public:
    static constexpr const char* SettingsPopupPath = "Popups/SettingsPopup";

    // The background-music template (carrying BackgroundMusic); set by the scene.
    engine::TemplateRef bgMusicPrefab;

    // Opens the settings popup; bound to the screen's settings button.
    void OnSettingsButtonPressed();

protected:
    void Start() override;
};

}  // namespace game
