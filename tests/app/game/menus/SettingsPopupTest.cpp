/*
 * Checks the settings, alert and confirmation popups on a plain screen, with no game behind them.
 * The settings tests write the preferences first, open the popup, move a slider or press reset,
 * and read the store back. A reset passes through a confirmation popup that opens on top of the
 * settings, and only its accept button changes the store. The alert and confirmation tests fill
 * their popup in the open callback and then check which buttons close it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MenuWorld.h"
#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/menus/ConfirmationPopup.h"
#include "app/game/menus/SettingsPopup.h"
#include "app/game/scenes/SoundTemplates.h"
#include "app/shell/levels/IAlertText.h"
#include "engine/media/AudioDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game::test {
namespace {

// Makes no game screen, so the world's game logic and recorder stay null here.
class SettingsPopupTest : public ::testing::Test {
protected:
    // Preferences that the popup should show have to be stored before this call.
    SettingsPopup* OpenSettings() {
        auto* popup = w.Open<SettingsPopup>(w.plainScreen, MenuPopupTemplates::SettingsPopupPath);
        w.Settle();
        return popup;
    }

    // Presses reset and waits for the confirmation to open.
    ConfirmationPopup* AskToReset(SettingsPopup* popup) {
        w.Press(popup, "ResetProgressButton");
        // The confirmation lies above the settings popup, which stays on the stack below it, so
        // the count is back at one when the confirmation closes.
        auto* confirmation = w.WaitForTop<ConfirmationPopup>(w.plainScreen);
        w.Settle();
        return confirmation;
    }

    MenuWorld w;
};

TEST_F(SettingsPopupTest, TheSlidersShowTheStoredSwitchesAndKeepWhatIsChosen) {
    engine::AudioDevice::OpenSilent();
    w.h.GetEngine().BeginConstruction();
    SoundSystem* system = SoundTemplates::BuildSoundSystem(
        *w.h.Create("SoundSystem"), {std::make_shared<SoundCollection>()}, 1);
    w.h.GetEngine().EndConstruction();
    w.h.Step();
    SoundPlayer::Initialize();
    // Stops the test if no system or a different one is bound, as the rest counts on the one built
    // here.
    ASSERT_EQ(SoundPlayer::Bound(), system);
    // The two switches get different values, so a slider that showed the other one's key would be
    // noticed.
    w.h.Prefs().SetInt(SoundSystem::SoundEnabledKey, 1);
    w.h.Prefs().SetInt(SoundSystem::MusicEnabledKey, 0);
    SettingsPopup* popup = OpenSettings();
    EXPECT_EQ(popup->soundSlider->Value(), 1.0f);
    EXPECT_EQ(popup->musicSlider->Value(), 0.0f);

    struct Move {
        // A pointer to member, so that one loop can move either slider of the popup.
        engine::Ref<engine::Slider> SettingsPopup::*slider;
        const char* key;
        float value;
        int stored;
    };
    // Each row changes its slider's value: sound goes from 1 to 0 and back to 1, music from 0 to 1
    // and back to 0. Both therefore end where they began, as the checks after the loop expect.
    const Move moves[] = {{&SettingsPopup::soundSlider, SoundSystem::SoundEnabledKey, 0, 0},
                          {&SettingsPopup::soundSlider, SoundSystem::SoundEnabledKey, 1, 1},
                          {&SettingsPopup::musicSlider, SoundSystem::MusicEnabledKey, 1, 1},
                          {&SettingsPopup::musicSlider, SoundSystem::MusicEnabledKey, 0, 0}};
    for (const Move& m : moves) {
        SCOPED_TRACE(std::string(m.key) + " to " + std::to_string(m.value));
        (popup->*m.slider)->SetValue(m.value);
        EXPECT_EQ(w.h.Prefs().GetInt(m.key, -1), m.stored);
    }
    EXPECT_EQ(popup->currentSound, 1);
    EXPECT_EQ(popup->currentMusic, 0);
    engine::AudioDevice::Close();
}

TEST_F(SettingsPopupTest, TheResetWaitsForConfirmationAndClearsExactlyTheProgressKeys) {
    engine::PreferenceStore& prefs = w.h.Prefs();
    // Stars are stored for two levels more than the reset covers, to show where it ends: the key
    // of level 30 goes, those of 31 and 32 stay.
    for (int n = 1; n <= 32; ++n) prefs.SetInt(GameScreen::LevelStarsKey(n), 3);
    // Keys that must outlive the reset, among them a level's score, which is kept although its
    // stars are removed.
    const std::map<std::string, int> kept = {
        {"level_score_4", 900}, {"BubblesPopped", 120}, {"LevelStreakCount", 4}, {"num_lives", 3},
        {"num_coins", 250},     {"num_boosters_1", 2},  {"sound_enabled", 1}};
    for (const auto& [key, value] : kept) prefs.SetInt(key, value);
    prefs.SetString("SignsLearned", "cat,dog");
    prefs.SetInt("last_selected_level", 7);
    prefs.SetInt("next_level", 8);
    SettingsPopup* popup = OpenSettings();

    // Asked, then declined: nothing changes and the button still works.
    ConfirmationPopup* confirmation = AskToReset(popup);
    EXPECT_EQ(confirmation->primaryText->text, SettingsPopup::ResetQuestion);
    // Asking alone writes nothing; the old values are still there while the question is open.
    EXPECT_EQ(prefs.GetInt("next_level", -1), 8);
    EXPECT_EQ(prefs.GetInt(GameScreen::LevelStarsKey(1), -1), 3);
    w.Press(confirmation, "CancelButton");
    EXPECT_EQ(prefs.GetInt("last_selected_level", -1), 7);
    EXPECT_TRUE(popup->resetProgressButton->Interactable);
    EXPECT_EQ(w.plainScreen->PopupCount(), 1u);

    // Asked again and accepted.
    w.h.StepSeconds(0.6);
    // The settings popup is still the same one, but the declined confirmation is finished, so the
    // pointer is taken anew.
    confirmation = AskToReset(popup);
    w.Press(confirmation, "AcceptButton");
    // These two keys are set to 0 and not removed, since a missing key would read as -1 here. The
    // star keys below are really gone.
    EXPECT_EQ(prefs.GetInt("last_selected_level", -1), 0);
    EXPECT_EQ(prefs.GetInt("next_level", -1), 0);
    for (int n = 1; n <= 30; ++n) EXPECT_FALSE(prefs.HasKey(GameScreen::LevelStarsKey(n))) << n;
    EXPECT_EQ(prefs.GetInt(GameScreen::LevelStarsKey(31), -1), 3);
    EXPECT_EQ(prefs.GetInt(GameScreen::LevelStarsKey(32), -1), 3);
    for (const auto& [key, value] : kept) EXPECT_EQ(prefs.GetInt(key, -1), value) << key;
    EXPECT_EQ(prefs.GetString("SignsLearned"), "cat,dog");

    // The confirmation has closed; the button shows it is spent and takes no more presses.
    EXPECT_EQ(w.plainScreen->PopupCount(), 1u);
    EXPECT_FALSE(popup->resetProgressButton->Interactable);
    EXPECT_EQ(popup->resetProgressImage->sprite, popup->resetProgressDisabledSprite);
    w.h.StepSeconds(0.6);
    // A marker: a second reset would turn this 5 back into 0, and a new confirmation would raise
    // the popup count to two.
    prefs.SetInt("next_level", 5);
    w.Press(popup, "ResetProgressButton");
    w.h.StepSeconds(0.3);
    EXPECT_EQ(w.plainScreen->PopupCount(), 1u);
    EXPECT_EQ(prefs.GetInt("next_level", -1), 5);
}

TEST(AlertPopup, ServesTheLevelMapsAlertAndEitherButtonClosesIt) {
    for (const char* button : {"Button", "CloseButton"}) {
        SCOPED_TRACE(button);
        // Closing uses up the popup, so each button gets a world of its own.
        MenuWorld w;
        // The popup is asked for by the interface alone, so the caller needs no knowledge of the
        // concrete popup class.
        auto* alert = w.Open<shell::IAlertText>(
            w.plainScreen, MenuPopupTemplates::AlertPopupPath,
            [](shell::IAlertText* a) { a->SetText("Finish level 3 to play level 4"); });
        // A cast across the object from the interface to its popup side, which is needed for the
        // closing state; it gives null if the object has no such side.
        auto* popup = dynamic_cast<Popup*>(alert);
        ASSERT_NE(popup, nullptr);
        w.Settle();
        EXPECT_EQ(MenuWorld::Child(popup, "Text")->GetComponent<engine::Label>()->text,
                  "Finish level 3 to play level 4");
        w.Press(popup, button);
        // After the press the popup is off the stack but its object still exists, playing its
        // close animation, so it can be asked.
        EXPECT_TRUE(popup->IsClosing());
        EXPECT_EQ(w.plainScreen->PopupCount(), 0u);
    }
}

TEST(ConfirmationPopup, AcceptRunsTheActionWithoutClosingCancelOnlyCloses) {
    MenuWorld w;
    int accepted = 0;
    auto* popup = w.Open<ConfirmationPopup>(
        w.plainScreen, MenuPopupTemplates::ConfirmationPopupPath,
        [&accepted](ConfirmationPopup* p) {
            // The action holds a reference to the local counter, which therefore has to exist for
            // as long as the buttons can be pressed.
            p->SetInfo("Sure?", "It cannot be undone.", [&accepted] { ++accepted; });
        });
    w.Settle();
    EXPECT_EQ(popup->secondaryText->text, "It cannot be undone.");
    w.Press(popup, "AcceptButton");
    EXPECT_EQ(accepted, 1);
    // Accepting runs the action and leaves closing to it. This action only counts, so the popup
    // stays open, whereas in the reset test the confirmation is gone after accepting.
    EXPECT_FALSE(popup->IsClosing());
    w.h.StepSeconds(0.5);
    w.Press(popup, "CancelButton");
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(popup->IsClosing());
}

}  // namespace
}  // namespace game::test
