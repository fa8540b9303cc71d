// The switches of the pause and game settings popups, set in one run of the app, show the same in
// the popups of the next run: two worlds, one after the other, on the same store file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "MenuWorld.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/menus/GameSettingsPopup.h"
#include "app/game/menus/PausePopup.h"
#include "app/game/menus/SettingsPopup.h"
#include "engine/ui/Slider.h"

namespace game::test {
namespace {

// Makes a new directory and removes it with its contents at the end of its life. It must be
// declared before the worlds that keep their store in it, so that it is destroyed after them.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zanth-menus-XXXXXX").string();
        // mkdtemp replaces the six X's in the string itself, so it needs a writable buffer, and
        // the real path can be copied only after the call.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        root_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // With an error code this overload reports a failed removal without throwing, which
        // matters in a destructor.
        std::filesystem::remove_all(root_, ec);
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

TEST(MenuSwitches, KeepTheirValuesAcrossARestartOfTheApp) {
    TempFolder folder;
    const std::filesystem::path store = folder.Root() / "prefs.sqlite";
    {
        // The inner block ends this world before the second one opens the same file, as an app
        // ends before it is started again.
        MenuWorld first(store);
        // Both switches start on, so one press each has to store 0, a value that differs from the
        // -1 read for a missing key.
        first.h.Prefs().SetInt(SoundSystem::SoundEnabledKey, 1);
        first.h.Prefs().SetInt(SoundSystem::MusicEnabledKey, 1);
        GameScreen* screen = first.MakeGameScreen();
        screen->OnPauseButtonPressed();
        auto* pause = first.WaitForTop<PausePopup>(screen);
        first.Settle();
        first.Press(pause, "MusicButton");
        first.Press(pause, "SoundButton");
        first.Press(pause, "SettingsButton");
        auto* settings = first.WaitForTop<GameSettingsPopup>(screen);
        first.Settle();
        first.Press(settings, "ButtonControlsToggle");  // missing: on
        first.Press(settings, "MagnifierToggle");
        first.h.StepSeconds(0.5);                  // the button takes no press for half a second
        first.Press(settings, "MagnifierToggle");  // on, then off again
    }
    MenuWorld second(store);
    EXPECT_EQ(second.h.Prefs().GetInt(SoundSystem::MusicEnabledKey, -1), 0);
    EXPECT_EQ(second.h.Prefs().GetInt(SoundSystem::SoundEnabledKey, -1), 0);
    // The aim buttons were pressed once and end at 1, the magnifier twice and ends at 0, so both
    // outcomes are carried over.
    EXPECT_EQ(second.h.Prefs().GetInt(GameScreen::ButtonControlsKey, -1), 1);
    EXPECT_EQ(second.h.Prefs().GetInt(GameScreen::ZoomControlsKey, -1), 0);

    GameScreen* screen = second.MakeGameScreen();
    auto* pause = second.Open<PausePopup>(screen, MenuPopupTemplates::PausePopupPath);
    // Nothing has been pressed in this world, so the look of the icons can come only from the
    // stored values.
    EXPECT_FALSE(MenuWorld::ShowsOn(MenuWorld::Child(pause, "MusicButton")));
    EXPECT_FALSE(MenuWorld::ShowsOn(MenuWorld::Child(pause, "SoundButton")));
    pause->OnSettingsButtonPressed();
    auto* settings = second.WaitForTop<GameSettingsPopup>(screen);
    EXPECT_EQ(settings->buttonControlsToggle->Value(), 1.0f);
    EXPECT_EQ(settings->magniferToggle->Value(), 0.0f);
    // The settings popup outside the game shows the same two sound keys as sliders, so it has to
    // agree with the pause popup's icons.
    auto* home =
        second.Open<SettingsPopup>(second.plainScreen, MenuPopupTemplates::SettingsPopupPath);
    EXPECT_EQ(home->soundSlider->Value(), 0.0f);
    EXPECT_EQ(home->musicSlider->Value(), 0.0f);
}

}  // namespace
}  // namespace game::test
