// The header buttons of the real game scene pressed in quick succession: the second press comes
// before the first one's popup has covered the bar.
#include <gtest/gtest.h>

#include <string>

#include "app/game/menus/PausePopup.h"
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

}  // namespace
}  // namespace game::testing
