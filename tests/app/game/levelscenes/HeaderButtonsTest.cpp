// Popups that must not open over the pause popup, which holds the game's time (a popup on top
// would wait on that time for good): a header button pressed just before another header
// button's popup or the end of the level's covers the bar, and the end of the level's popups
// while a pause popup is open.
#include <gtest/gtest.h>

#include <string>

#include "app/game/common/Popup.h"
#include "app/game/menus/GameSettingsPopup.h"
#include "app/game/menus/PausePopup.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "app/game/popups/ReviewSignsPopup.h"
#include "tests/app/game/levelscenes/GameSceneRig.h"

namespace game::testing {
namespace {

TEST(HeaderButtons, ASecondHeaderPopupNeverOpensOverTheFirst) {
    // The pause popup holds the game's time; a review popup above it would wait on that time for
    // good, with every button of both out of reach.
    struct Case {
        const char* first;
        const char* second;
    };
    for (const Case c : {Case{"PauseButton", "ReviewSignsButton"},
                         Case{"ReviewSignsButton", "PauseButton"}}) {
        SCOPED_TRACE(c.first);
        GameSceneRig rig;
        rig.Prefs().SetInt("RegularTutorialCompleted", 1);
        rig.Prefs().SetInt("AITutorialCompleted", 1);
        rig.Prefs().SetInt("button_controls", 0);
        rig.Open(3);
        ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Screen()->CanPlayerShoot(); }, 300));
        rig.H().StepSeconds(0.5);  // the goals popup's backdrop fades away

        rig.H().Click(rig.ScreenPointOf(engine::SceneObject::Find(c.first)));
        rig.H().Click(rig.ScreenPointOf(engine::SceneObject::Find(c.second)));
        rig.H().StepSeconds(1);
        EXPECT_EQ(rig.Screen()->PopupCount(), 1u);
        const bool pauseFirst = std::string(c.first) == "PauseButton";
        EXPECT_EQ(rig.Find<PausePopup>() != nullptr, pauseFirst);
        EXPECT_EQ(rig.Find<ReviewSignsPopup>() != nullptr, !pauseFirst);
    }
}

TEST(EndOfLevelPopups, WaitForAnOpenPauseToCloseAndThenRespond) {
    // The level is lost and the extra-bubbles offer is due half a second later; a pause popup
    // opens just before it (from the header, or again from its settings card). The offer comes
    // once the player has continued, and it responds.
    struct Case {
        const char* way;
        double after;  // seconds into the offer's delay
        bool header;
    };
    for (const Case c : {Case{"header", 0.25, true}, Case{"settings card", 0.35, false}}) {
        SCOPED_TRACE(c.way);
        GameSceneRig rig;
        rig.Prefs().SetInt("RegularTutorialCompleted", 1);
        rig.Prefs().SetInt("AITutorialCompleted", 1);
        rig.Open(3);
        ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Screen()->CanPlayerShoot(); }, 300));
        rig.H().StepSeconds(0.5);  // the goals popup's backdrop fades away
        GameScreen* screen = rig.Screen();
        rig.Logic()->GameLost = true;
        rig.Logic()->EndGame();
        screen->StartRoutine(screen->OpenLosePopupAsync());
        rig.H().StepSeconds(c.after);
        if (c.header)
            rig.H().Click(rig.ScreenPointOf(engine::SceneObject::Find("PauseButton")));
        else
            screen->OpenPopup<Popup>(GameScreen::PausePopupPath);
        rig.H().StepSeconds(1);
        ASSERT_NE(rig.Find<PausePopup>(), nullptr);
        EXPECT_EQ(rig.Find<OutOfBubblesPopup>(), nullptr);

        rig.Press(engine::SceneObject::Find("ContinueButton"));
        ASSERT_TRUE(
            rig.H().StepUntil([&] { return rig.Find<OutOfBubblesPopup>() != nullptr; }, 120));
        rig.H().StepSeconds(0.6);
        rig.Press(engine::SceneObject::Find("QuitButton"));
        EXPECT_TRUE(rig.H().StepUntil([&] { return rig.Find<LosePopup>() != nullptr; }, 120));
    }
}

TEST(EndOfLevelPopups, WaitThroughTheSwitchFromThePauseToItsSettings) {
    // The loss is due while the pause popup is open; the player moves on to the settings card,
    // which holds the game's time too and is still loading for a frame after the pause closed.
    GameSceneRig rig;
    rig.Prefs().SetInt("RegularTutorialCompleted", 1);
    rig.Prefs().SetInt("AITutorialCompleted", 1);
    rig.Open(3);
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Screen()->CanPlayerShoot(); }, 300));
    GameScreen* screen = rig.Screen();
    rig.Logic()->GameLost = true;
    rig.Logic()->EndGame();
    screen->StartRoutine(screen->OpenLosePopupAsync());
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Find<OutOfBubblesPopup>() != nullptr; }, 120));
    rig.H().StepSeconds(0.6);
    rig.Press(engine::SceneObject::Find("QuitButton"));  // the loss itself comes next
    screen->OpenPopup<Popup>(GameScreen::PausePopupPath);
    rig.H().StepSeconds(1);
    rig.Press(engine::SceneObject::Find("SettingsButton"));
    rig.H().StepSeconds(1);
    ASSERT_NE(rig.Find<GameSettingsPopup>(), nullptr);
    EXPECT_EQ(rig.Find<LosePopup>(), nullptr);
    EXPECT_EQ(screen->PopupCount(), 1u) << "nothing opened in the frame between the two cards";

    rig.Press(engine::SceneObject::Find("BackButton"));
    rig.H().StepSeconds(0.6);
    rig.Press(engine::SceneObject::Find("ContinueButton"));
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Find<LosePopup>() != nullptr; }, 120));
    rig.H().StepSeconds(0.6);
    rig.Press(engine::SceneObject::Find("ReplayButton"));
    rig.H().StepSeconds(0.6);
    EXPECT_FALSE(rig.Logic()->GameLost) << "the loss card responds: its replay restarted the level";
}

}  // namespace
}  // namespace game::testing
