// A player's way through the app with real clicks: from the main menu's level map, level 1's
// button and its popup's play, the sign review of the practice scene and its start, the level
// itself to the win popup, home, and back on the map the button shows the stars just earned.
#include <gtest/gtest.h>

#include <string>

#include "app/game/popups/ReviewSignsPopup.h"
#include "app/shell/levels/LevelButton.h"
#include "app/shell/levels/LevelSelectPopup.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/app/game/levelscenes/DeterministicPlayer.h"

namespace game::testing {
namespace {

class AppJourneyTest : public ::testing::Test {
protected:
    AppJourneyTest() : rig(/*wholeApp=*/true) {}

    bool Loaded(const char* scene) { return rig.H().GetEngine().Scenes().IsLoaded(scene); }
    engine::SceneObject* Named(const char* name) { return engine::SceneObject::Find(name); }
    // Steps until the object exists and its popup's backdrop and open animation are done.
    engine::SceneObject* WaitFor(const char* name, int frames = 600) {
        engine::SceneObject* found = nullptr;
        rig.H().StepUntil([&] { return (found = Named(name)) != nullptr; }, frames);
        rig.H().StepSeconds(0.6);
        return Named(name);
    }

    GameSceneRig rig;
};

TEST_F(AppJourneyTest, FromTheMapThroughReviewAndPlayToTheWinAndBackToTheStars) {
    if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
    rig.Prefs().SetInt("button_controls", 0);
    rig.Prefs().SetInt("zoom_controls", 0);
    rig.Prefs().SetInt("FirstTime", 1);  // past the first run: no map tour over the buttons
    rig.H().LoadScene("MainMenu");
    ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded("LevelSelect"); }, 120));
    engine::SceneObject* button = WaitFor("LevelButton1");
    ASSERT_NE(button, nullptr);
    rig.Press(button);
    ASSERT_NE(shell::LevelSelectPopup::ActivePopup(), nullptr);
    rig.H().StepSeconds(0.5);
    rig.Press(Named("PlayButton"));
    EXPECT_EQ(rig.Prefs().GetInt("last_selected_level", 0), 1);

    ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded("LevelPractice"); }, 300));
    EXPECT_FALSE(Loaded("LevelSelect")) << "the tab went with the main menu";
    ASSERT_NE(WaitFor("StartButton"), nullptr);
    EXPECT_NE(rig.Find<ReviewSignsPopup>(), nullptr);
    rig.Press(Named("StartButton"));

    ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded("GameScreen") && rig.Screen(); }, 300));
    std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(1);
    DeterministicPlayer player(rig);
    ASSERT_EQ(player.PlayToTheEnd(*info), Outcome::Won);
    const int stars = rig.Prefs().GetInt("level_stars_1", 0);
    EXPECT_GE(stars, 1);

    rig.Press(WaitFor("HomeButton"));
    ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded("LevelSelect"); }, 300));
    engine::SceneObject* again = WaitFor("LevelButton1");
    ASSERT_NE(again, nullptr);
    auto* levelButton = again->GetComponent<shell::LevelButton>();
    ASSERT_NE(levelButton, nullptr);
    const engine::SceneObject* shown[] = {levelButton->star1.Get(), levelButton->star2.Get(),
                                          levelButton->star3.Get()};
    int lit = 0;
    for (const engine::SceneObject* star : shown) lit += star && star->ActiveSelf();
    EXPECT_EQ(lit, stars);
}

}  // namespace
}  // namespace game::testing
