/*
 * Checks that the two switches of the settings popup keep three things in step: the stored
 * preference, the slider on the card and the matching panel of the game behind it. A table pairs
 * each switch with its key and panel, and one loop drives both through the same stored values. A
 * second test calls the press handlers over a screen that is no running game, where only the
 * preferences can change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MenuWorld.h"
#include "app/game/menus/GameSettingsPopup.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace game::test {
namespace {

struct Toggle {
    const char* name;  // the switch's object in the template
    const char* key;
    // A pointer to member names the panel without a screen, so the table can be built once and
    // applied to the screen that each round creates.
    engine::Ref<engine::SceneObject> GameScreen::*panel;  // what the running game switches
};

const Toggle Toggles[] = {
    {"ButtonControlsToggle", GameScreen::ButtonControlsKey, &GameScreen::buttonControls},
    {"MagnifierToggle", GameScreen::ZoomControlsKey, &GameScreen::zoomUI},
};

TEST(GameSettingsPopup, APressFlipsTheSettingShowsItAndAppliesItToTheRunningGame) {
    struct Case {
        std::optional<int> stored;
        float shownAtStart;
        int after;
    };
    // Anything but 1 turns the switch on.
    const Case cases[] = {{std::nullopt, 0, 1}, {0, 0, 1}, {1, 1, 0}, {5, 1, 1}};
    // Two switches by four stored values give eight rounds, each in a new MenuWorld. A stored 5,
    // for example, shows as 1 and stays on after the press, which writes 1.
    for (const Toggle& toggle : Toggles)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(toggle.name) + " stored " +
                         (c.stored ? std::to_string(*c.stored) : "none"));
            MenuWorld w;
            GameScreen* screen = w.MakeGameScreen();
            if (c.stored) w.h.Prefs().SetInt(toggle.key, *c.stored);
            auto* popup =
                w.Open<GameSettingsPopup>(screen, MenuPopupTemplates::GameSettingsPopupPath);
            w.Settle();
            auto* slider = MenuWorld::Child(popup, toggle.name)->GetComponent<engine::Slider>();
            EXPECT_EQ(slider->Value(), c.shownAtStart);

            (screen->*toggle.panel)->SetActive(c.after != 1);
            w.Press(popup, toggle.name);  // the game's time stands still: real-time buttons
            EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
            // The default of -1 is none of the expected values, so a key that was never written
            // fails.
            EXPECT_EQ(w.h.Prefs().GetInt(toggle.key, -1), c.after);
            EXPECT_EQ(slider->Value(), static_cast<float>(c.after));
            // The panel was put in the opposite state before the press, so this holds only if the
            // press really switched it.
            EXPECT_EQ((screen->*toggle.panel)->ActiveSelf(), c.after == 1);
        }
}

TEST(GameSettingsPopup, WithoutARunningGameOnlyTheSettingChanges) {
    MenuWorld w;
    auto* popup =
        w.Open<GameSettingsPopup>(w.plainScreen, MenuPopupTemplates::GameSettingsPopupPath);
    popup->OnButtonControlTogglePressed();
    popup->OnMagnifierTogglePressed();
    EXPECT_EQ(w.h.Prefs().GetInt(GameScreen::ButtonControlsKey, -1), 1);
    EXPECT_EQ(w.h.Prefs().GetInt(GameScreen::ZoomControlsKey, -1), 1);
}

}  // namespace
}  // namespace game::test
