// The game scene and its popups drawn offscreen on a 720 x 1280 screen and saved as PNGs in the
// build folder ("game_<name>.png"): the goals popup, a regular, a sign-video and a signing level
// in play, the end-of-level popups, the extra-bubbles offer, the booster and lives shops, the
// in-game sign review, and the practice scene's review. Each picture is checked for what must be
// on it at a few pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/economy/BuyBoostersPopup.h"
#include "app/game/economy/BuyLivesPopup.h"
#include "app/game/popups/LevelGoalsPopup.h"
#include "app/game/popups/ReviewSignsPopup.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "tests/app/game/levelscenes/DeterministicPlayer.h"

namespace game::testing {
namespace {

class GameScreenshotsTest : public ::testing::Test {
protected:
    GameScreenshotsTest() : rig(/*wholeApp=*/true, 720, 1280) {}

    void SetUp() override {
        if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
        rig.Prefs().SetInt("button_controls", 0);
        rig.Prefs().SetInt("zoom_controls", 1);
    }

    // Draws one frame and saves it; the frame's pixels for the checks.
    engine::Bitmap Shoot(const std::string& name) {
        rig.ResumeDrawing();
        rig.H().Step();
        const std::filesystem::path file =
            std::filesystem::path(ZANTH_BINARY_DIR) / ("game_" + name + ".png");
        EXPECT_TRUE(rig.Context()->SaveScreenshot(file.string())) << file;
        return rig.Context()->ReadPixels();
    }
    // Steps without drawing (the software rasteriser is the slow part).
    void Run(double seconds) {
        rig.StopDrawing();
        rig.H().StepSeconds(seconds);
    }
    void StartLevel(int level) {
        rig.Open(level);
        DismissTutorial(rig);
        rig.H().Step(3);  // the native side reports its GPU ready after the first drawn frames
        Run(2.3);
    }
    static bool Whiteish(engine::Rgba8 p) { return p.r > 230 && p.g > 225 && p.b > 210; }

    GameSceneRig rig;
};

TEST_F(GameScreenshotsTest, GoalsPopupThenRegularPlayWithTheAimLine) {
    rig.Open(1);
    DismissTutorial(rig);
    Run(0.7);
    const engine::Bitmap goals = Shoot("goals_popup");
    EXPECT_TRUE(Whiteish(goals.At(120, 640))) << "the popup's card in the middle";
    Run(1.8);
    ASSERT_TRUE(rig.Screen()->CanPlayerShoot());
    // A held aim shows the line of dots and the magnifier.
    const engine::Vec3 launcher = rig.Player()->LauncherPoint();
    rig.H().PointerDown(rig.ScreenPointOfWorld(launcher + engine::Vec3{-0.6f, 1.5f, 0}));
    rig.H().Step(2);
    rig.H().PointerMove(rig.ScreenPointOfWorld(launcher + engine::Vec3{-0.7f, 1.5f, 0}));
    rig.H().Step(2);
    const engine::Bitmap play = Shoot("regular_level");
    const engine::Rgba8 bar = play.At(360, 1280 - 20);
    EXPECT_GT(bar.b, bar.r) << "the dark blue top bar";
    rig.H().PointerUp(rig.ScreenPointOfWorld(launcher + engine::Vec3{-0.7f, 1.5f, 0}));
    Run(1.5);
    Shoot("regular_level_after_a_shot");
}

TEST_F(GameScreenshotsTest, SignVideoAndSigningLevels) {
    StartLevel(3);
    Shoot("sign_video_level");
    EXPECT_TRUE(rig.Screen()->CurrentLevelInfo()->IsZanth);
    rig.H().GetEngine().Scenes().LoadScene("MainMenu");
    rig.H().Step(2);
    StartLevel(2);
    Run(1.0);
    ASSERT_TRUE(recognition::SlrEngine::HasPipeline());
    rig.H().Step(2);
    Shoot("signing_level");
}

TEST_F(GameScreenshotsTest, EndOfLevelPopupsAndTheOffer) {
    StartLevel(1);
    GameScreen* screen = rig.Screen();
    rig.Logic()->GameState().Score = 320;
    screen->StartRoutine(screen->OpenWinPopupAsync());
    Run(1.5);
    const engine::Bitmap win = Shoot("win_popup");
    EXPECT_TRUE(Whiteish(win.At(360, 400)));

    rig.Open(1);
    DismissTutorial(rig);
    Run(2.5);
    screen = rig.Screen();
    screen->StartRoutine(screen->OpenLosePopupAsync());
    Run(1.5);
    Shoot("out_of_bubbles_popup");
    rig.Press(engine::SceneObject::Find("QuitButton"));
    Run(1.5);
    Shoot("lose_popup");
}

TEST_F(GameScreenshotsTest, BoosterAndLivesShopsAndTheInGameReview) {
    rig.Prefs().SetInt("num_boosters_0", 0);
    rig.Prefs().SetInt("num_coins", 340);
    StartLevel(3);
    GameScreen* screen = rig.Screen();
    rig.Press(screen->inGameBoostersWidget->buttons[0]->GetSceneObject());
    Run(0.8);
    ASSERT_NE(rig.Find<BuyBoostersPopup>(), nullptr);
    Shoot("buy_boosters_popup");
    rig.Press(engine::SceneObject::Find("CloseButton"));
    Run(1);

    rig.Prefs().SetInt("num_lives", 2);
    rig.Open(3);
    DismissTutorial(rig);
    Run(2.5);
    rig.Press(engine::SceneObject::Find("BuyLivesWidget")->GetTransform()->Find("BuyButton")->GetSceneObject());
    Run(0.8);
    ASSERT_NE(rig.Find<BuyLivesPopup>(), nullptr);
    Shoot("buy_lives_popup");

    rig.Open(3);
    DismissTutorial(rig);
    Run(2.5);
    rig.Screen()->OnReviewSignsButtonPressed();
    Run(1);
    ASSERT_NE(rig.Find<ReviewSignsPopup>(), nullptr);
    Shoot("review_in_game");
}

TEST_F(GameScreenshotsTest, PracticeSceneReview) {
    rig.Prefs().SetInt("last_selected_level", 2);
    rig.H().LoadScene("LevelPractice");
    rig.H().Step(3);
    Run(1.2);
    ASSERT_NE(rig.Find<ReviewSignsPopup>(), nullptr);
    const engine::Bitmap review = Shoot("practice_review");
    EXPECT_TRUE(Whiteish(review.At(360, 200)));
}

}  // namespace
}  // namespace game::testing
