#include "app/game/screens/HomeScreen.h"

#include "app/game/common/BackgroundMusic.h"
#include "app/game/common/Popup.h"
#include "engine/core/Engine.h"

namespace game {

void HomeScreen::Start() {
    BaseScreen::Start();
    // Inactive music counts too: it is there, only switched off.
    if (engine::Engine::FindObjectOfType<BackgroundMusic>(true)) return;
    if (bgMusicPrefab) engine::Engine::Instantiate(*bgMusicPrefab);
}

void HomeScreen::OnSettingsButtonPressed() {
    OpenPopup<Popup>(SettingsPopupPath);
}

}  // namespace game
