/*
 * Loads the stored sound and music switches into two sliders, then passes each slider change on to
 * the sound system and the preference store. The progress reset runs through nested callbacks: the
 * button opens a confirmation, whose accept handler calls ResetProgress and then closes the
 * confirmation. Both sides share the setting keys of SoundSystem.
 */
#include "app/game/menus/SettingsPopup.h"

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/BaseScreen.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/menus/ConfirmationPopup.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Default();
}

void Show(const engine::Ref<engine::Slider>& slider, const char* key) {
    // Set without notifying, so filling in the stored value does not raise the slider's change
    // event and write the setting again.
    if (engine::Slider* s = slider.Get())
        s->SetValueWithoutNotify(static_cast<float>(Prefs().GetInt(key, 0)));
}

// The slider's value truncated to a whole number (0 without a slider).
int ValueOf(const engine::Ref<engine::Slider>& slider) {
    const engine::Slider* s = slider.Get();
    return s ? static_cast<int>(s->Value()) : 0;
}

}  // namespace

void SettingsPopup::Start() {
    Popup::Start();
    Show(soundSlider, SoundSystem::SoundEnabledKey);
    Show(musicSlider, SoundSystem::MusicEnabledKey);
}

void SettingsPopup::OnSoundSliderValueChanged() {
    // Just a whole 1 counts as on: a slider at 0.9 truncates to 0, so the sound goes off and 0 is
    // stored.
    const int v = ValueOf(soundSlider);
    currentSound = v;
    SoundPlayer::SetSoundEnabled(v == 1);
    Prefs().SetInt(SoundSystem::SoundEnabledKey, v);
}

void SettingsPopup::OnMusicSliderValueChanged() {
    const int v = ValueOf(musicSlider);
    currentMusic = v;
    SoundPlayer::SetMusicEnabled(v == 1);
    Prefs().SetInt(SoundSystem::MusicEnabledKey, v);
}

void SettingsPopup::OnResetProgressButtonPressed() {
    BaseScreen* screen = ParentScreen.Get();
    if (!screen) {
        engine::Log::Warning("SettingsPopup: no screen to ask for the progress reset");
        return;
    }
    // The callbacks can run after this popup is gone, so they hold a Ref and check it instead of
    // capturing this.
    const engine::Ref<SettingsPopup> self(this);
    screen->OpenPopup<ConfirmationPopup>(ConfirmationPopupPath, [self](ConfirmationPopup* popup) {
        const engine::Ref<ConfirmationPopup> confirmation(popup);
        popup->SetInfo(ResetQuestion, ResetWarning, [self, confirmation] {
            if (SettingsPopup* settings = self.Get()) settings->ResetProgress();
            if (ConfirmationPopup* c = confirmation.Get()) c->Close();
        });
    });
}

void SettingsPopup::ResetProgress() {
    engine::PreferenceStore& prefs = Prefs();
    prefs.SetInt(LastSelectedLevelKey, 0);
    prefs.SetInt(NextLevelKey, 0);
    for (int n = 1; n <= ResetStarLevels; ++n) prefs.DeleteKey(GameScreen::LevelStarsKey(n));
    if (engine::Image* image = resetProgressImage.Get())
        image->sprite = resetProgressDisabledSprite;
    if (AnimatedButton* button = resetProgressButton.Get()) button->Interactable = false;
}

}  // namespace game
