/*
 * Keeps each switch in the preference store and mirrors it on a slider. A press stores the new
 * value first, then moves the slider, and only then tells the running game to toggle.
 */
#include "app/game/menus/GameSettingsPopup.h"

#include "app/game/menus/PausePopup.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Slider.h"

namespace game {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Default();
}

void Show(const engine::Ref<engine::Slider>& toggle, int value) {
    // Set without a notification, so that showing a stored value does not count as a change made
    // by the player.
    if (engine::Slider* slider = toggle.Get())
        slider->SetValueWithoutNotify(static_cast<float>(value));
}

// Flips the stored switch (anything but 1 turns it on) and shows the new value.
void Flip(const char* key, const engine::Ref<engine::Slider>& toggle) {
    // A missing key reads as 0, so the first press stores 1 and the next one stores 0.
    const int value = Prefs().GetInt(key, 0) == 1 ? 0 : 1;
    Prefs().SetInt(key, value);
    Show(toggle, value);
}

GameScreen* RunningGame() {
    engine::SceneObject* object = engine::SceneObject::Find(GameScreen::ObjectName);
    return object ? object->GetComponent<GameScreen>() : nullptr;
}

}  // namespace

void GameSettingsPopup::Start() {
    PausingPopup::Start();
    Show(buttonControlsToggle, Prefs().GetInt(GameScreen::ButtonControlsKey, 0));
    Show(magniferToggle, Prefs().GetInt(GameScreen::ZoomControlsKey, 0));
}

void GameSettingsPopup::OnButtonControlTogglePressed() {
    Flip(GameScreen::ButtonControlsKey, buttonControlsToggle);
    if (GameScreen* game = RunningGame()) game->ToggleButtonControls();
}

void GameSettingsPopup::OnMagnifierTogglePressed() {
    Flip(GameScreen::ZoomControlsKey, magniferToggle);
    if (GameScreen* game = RunningGame()) game->ToggleZoom();
}

void GameSettingsPopup::OnBackButtonPressed() {
    // Copied before Close, because this popup and its ParentScreen may be gone afterwards. The
    // reference is checked again below, since the screen may have gone too.
    const engine::Ref<BaseScreen> screen = ParentScreen;
    Close();
    if (BaseScreen* s = screen.Get()) s->OpenPopup<PausePopup>(PausePopupPath);
}

}  // namespace game
