#pragma once
// PausePopup: the game screen's pause, opened with the input locked. It stops the game's time
// while open (PausingPopup) and offers: continue (the input unlocks unless a void chain runs, then
// it closes), restart (the same unlock, the level starts over in place, then it closes), quit to
// the main menu behind the left wipe, the music and sound switches, and the game settings.
//
// Quitting leaves a level that is still being played: it costs a life, as quitting the app during
// a level does, unless the level was already won or lost (the loss has taken its life). A quit
// that the scene-transition service drops (a transition runs) costs nothing and changes nothing.
//
// The switch handlers change only the setting; the icons follow through the template, which swaps
// each button's SpriteSwapper after its handler. At start an icon shows its off sprite for a
// setting that reads 0.
#include "app/game/menus/PausingPopup.h"
#include "engine/core/Ref.h"

namespace game {

class AnimatedButton;

class PausePopup : public PausingPopup {
public:
    static constexpr const char* GameSettingsPopupPath = "Popups/GameSettingsPopup";

    engine::Ref<AnimatedButton> musicButton;
    engine::Ref<AnimatedButton> soundButton;

    void OnContinueButtonPressed();
    void OnRestartButtonPressed();
    void OnQuitButtonPressed();
    // Flips "music_enabled" (a missing key reads 0, so the first press switches music on) and
    // tells the sound system.
    void OnMusicButtonPressed();
    void OnSoundButtonPressed();
    // Opens the game settings popup, then closes this one; the game stays paused.
    void OnSettingsButtonPressed();

protected:
    void Start() override;
};

}  // namespace game
