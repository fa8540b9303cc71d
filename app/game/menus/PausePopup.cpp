#include "app/game/menus/PausePopup.h"

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/menus/GameSettingsPopup.h"
#include "app/game/screens/GameScreen.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"

namespace game {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Default();
}

void ShowOffWhenZero(const engine::Ref<AnimatedButton>& button, const char* key) {
    if (Prefs().GetInt(key, 0) != 0 || !button) return;
    if (auto* icon = button->GetComponent<SpriteSwapper>()) icon->SwapSprite();
}

// Flips a 0/1 switch through `apply`: a value that reads 0 (or is missing) turns it on, anything
// else off. The sound system writes the key too; the write here keeps it when none is bound.
void FlipSwitch(const char* key, void (*apply)(bool)) {
    const bool on = Prefs().GetInt(key, 0) == 0;
    apply(on);
    Prefs().SetInt(key, on ? 1 : 0);
}

}  // namespace

void PausePopup::Start() {
    PausingPopup::Start();
    ShowOffWhenZero(musicButton, SoundSystem::MusicEnabledKey);
    ShowOffWhenZero(soundButton, SoundSystem::SoundEnabledKey);
}

void PausePopup::OnContinueButtonPressed() {
    if (auto* screen = dynamic_cast<GameScreen*>(ParentScreen.Get())) screen->UnlockInput();
    Close();
}

void PausePopup::OnRestartButtonPressed() {
    // Time runs again before the level is set up anew, so the set-up's tweens start as usual.
    ResumeGameTime();
    if (auto* screen = dynamic_cast<GameScreen*>(ParentScreen.Get())) {
        screen->UnlockInput();
        if (game::GameLogic* logic = screen->GameLogic.Get()) logic->RestartGame();
    } else {
        engine::Log::Warning("PausePopup: restart without a game screen");
    }
    Close();
}

void PausePopup::OnQuitButtonPressed() {
    auto& service = shell::SceneTransitionService::Instance();
    if (!service.LoadScene(shell::SceneNames::MainMenu, service.leftWipe)) return;
    ResumeGameTime();
    auto* screen = dynamic_cast<GameScreen*>(ParentScreen.Get());
    if (!screen) return;
    const game::GameLogic* logic = screen->GameLogic.Get();
    if (logic && !logic->GameWon && !logic->GameLost) screen->PenalizePlayer();
}

void PausePopup::OnMusicButtonPressed() {
    FlipSwitch(SoundSystem::MusicEnabledKey, &SoundPlayer::SetMusicEnabled);
}

void PausePopup::OnSoundButtonPressed() {
    FlipSwitch(SoundSystem::SoundEnabledKey, &SoundPlayer::SetSoundEnabled);
}

void PausePopup::OnSettingsButtonPressed() {
    if (BaseScreen* screen = ParentScreen.Get())
        screen->OpenPopup<GameSettingsPopup>(GameSettingsPopupPath);
    Close();
}

}  // namespace game
