// The teaching parts in the real game scene on a 720 x 1280 screen, through real input: the
// tutorial steps of levels 1 and 2 (each drawn to "teaching_level<N>_step<i>.png" in the build
// folder), the tutorial coming back once its key is cleared, the words on the board's bubbles and
// the waiting bubble's hidden word, and the sign-video panel following the waiting bubble.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/teaching/AssignWordsToBubble.h"
#include "app/game/teaching/InteractiveTutorialController.h"
#include "app/game/teaching/TeachingScene.h"
#include "app/game/teaching/ZanthVideoController.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/app/game/levelscenes/DeterministicPlayer.h"

namespace game::testing {
namespace {

using Tutorial = InteractiveTutorialController;

// Plays the whole game scene through the rig. Time passes with drawing switched off, and drawing
// comes back on when a picture is taken.
class TeachingSceneTest : public ::testing::Test {
protected:
    TeachingSceneTest() : rig(/*wholeApp=*/true, 720, 1280) {}

    void SetUp() override {
        if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
        // Both settings are stored before any level opens, so each test starts from the same
        // controls whatever the defaults are.
        rig.Prefs().SetInt("button_controls", 0);
        rig.Prefs().SetInt("zoom_controls", 0);
    }

    engine::Bitmap Shoot(const std::string& name) {
        // Run and WaitUntilPlayable leave drawing off, so it has to be resumed and one frame drawn
        // before the picture is saved. Otherwise the pixels would come from an earlier frame.
        rig.ResumeDrawing();
        rig.H().Step();
        const std::filesystem::path file =
            std::filesystem::path(ZANTH_BINARY_DIR) / ("teaching_" + name + ".png");
        // A failed save is reported but does not end the test, and the pixels are still returned
        // for comparison.
        EXPECT_TRUE(rig.Context()->SaveScreenshot(file.string())) << file;
        return rig.Context()->ReadPixels();
    }
    void Run(double seconds) {
        rig.StopDrawing();
        rig.H().StepSeconds(seconds);
    }
    // Opens the level and lets the first frames draw (the native side wants them).
    void OpenLevel(int level) {
        rig.Open(level);
        rig.H().Step(3);
    }
    // Null means that no tutorial is showing: finishing or skipping only deactivates the overlay,
    // and the tests expect the search to pass over it from then on.
    [[nodiscard]] Tutorial* ShownTutorial() const { return rig.Find<Tutorial>(); }
    void PressForward() {
        engine::SceneObject* button = TutorialForwardButton(rig);
        // A failed ASSERT returns from this helper only; the test itself goes on and meets its own
        // next check.
        ASSERT_NE(button, nullptr);
        rig.Press(button);
        // Waits out the time for which the button is blocked after a press, so the next press is
        // not swallowed.
        Run(AnimatedButton::BlockDuration);
    }
    void PressNamed(const char* name) {
        engine::SceneObject* button = engine::SceneObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        rig.Press(button);
        Run(AnimatedButton::BlockDuration);
    }
    // Both conditions matter: the callers go on to use CurrentBubble without a null check, and a
    // shot needs the input unlocked. The result is false when the limit runs out first, so callers
    // have to test it.
    bool WaitUntilPlayable() {
        rig.StopDrawing();
        return rig.H().StepUntil(
            [&] { return rig.Screen()->CanPlayerShoot() && rig.Player()->CurrentBubble(); }, 600);
    }
    void ShootUp() {
        // The target lies 0.3 units to the right of the launcher and 1.5 above it, about 11
        // degrees off the vertical. It is turned into a screen point because the shot goes through
        // real input.
        const engine::Vec3 launcher = rig.Player()->LauncherPoint();
        rig.AimAndRelease(rig.ScreenPointOfWorld(launcher + engine::Vec3{0.3f, 1.5f, 0}));
    }
    // The mean brightness of a square patch of the picture (y from the bottom).
    static double Brightness(const engine::Bitmap& b, int cx, int cy, int half = 12) {
        // With half = 12 the patch is 25 x 25 = 625 pixels, each counted as the mean of its three
        // colour channels; alpha is left out.
        double sum = 0;
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x, ++n) {
                const engine::Rgba8 p = b.At(x, y);
                sum += (p.r + p.g + p.b) / 3.0;
            }
        return sum / n;
    }

    GameSceneRig rig;
};

TEST_F(TeachingSceneTest, TheRegularTutorialOfLevelOneStepByStepThroughItsButtons) {
    rig.Prefs().SetInt(Tutorial::RegularTutorialCompletedKey, 1);  // level 1 shows it regardless
    OpenLevel(1);
    Run(2.2);  // the goals popup behind it has come and gone
    Tutorial* tutorial = ShownTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(rig.Screen()->CanPlayerShoot()) << "the tutorial holds the input lock";

    // Kept as the reference for step 1, where the same patch has to be clearly brighter.
    const engine::Bitmap first = Shoot("level1_step0");
    // The launcher lies in the first step's dimmed screen and in the second step's hole.
    const int launcherX = 360 + 45, launcherY = 250 + 40;
    // The four presses lead through steps 1 to 4; the tutorial ends only with the fifth press,
    // after the loop.
    for (int step = 1; step <= 4; ++step) {
        PressForward();
        ASSERT_EQ(tutorial->CurrentStep(), step);
        EXPECT_TRUE(rig.Screen()->IsInputLocked());
        const engine::Bitmap picture = Shoot("level1_step" + std::to_string(step));
        if (step == 1) {
            EXPECT_GT(Brightness(picture, launcherX, launcherY),
                      Brightness(first, launcherX, launcherY) + 20)
                << "the launcher is lit through the hole";
        }
        // The detour ends on step 2 again, so the loop's next press still leads to step 3.
        if (step == 2) {
            // Back once and on again, with the arrows.
            PressNamed(TeachingScene::PreviousButtonName);
            EXPECT_EQ(tutorial->CurrentStep(), 1);
            EXPECT_TRUE(rig.H().Logs().Contains("step: 2"));
            // The scene counts its caption objects from 1, so the caption of step 2 is
            // RegularCaption2 here.
            EXPECT_TRUE(rig.H().Logs().Contains("text: RegularCaption2 (engine::SceneObject)"));
            PressNamed(TeachingScene::NextButtonName);
            EXPECT_EQ(tutorial->CurrentStep(), 2);
        }
    }
    EXPECT_EQ(engine::SceneObject::Find(TeachingScene::ArrowsName), nullptr) << "no arrows last";
    PressForward();
    EXPECT_EQ(ShownTutorial(), nullptr);
    EXPECT_EQ(rig.Prefs().GetInt(Tutorial::RegularTutorialCompletedKey, 0), 1);
    // Finishing level 1 must leave the signing kind open, or level 4 would start without its
    // tutorial.
    EXPECT_FALSE(rig.Prefs().HasKey(Tutorial::AITutorialCompletedKey));
    EXPECT_TRUE(WaitUntilPlayable());
}

TEST_F(TeachingSceneTest, TheSigningTutorialOfLevelTwoPlaysASignAndPointsAtTheCamera) {
    OpenLevel(2);
    Run(2.2);
    Tutorial* tutorial = ShownTutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->steps.size(), 5u);
    Shoot("level2_step0");
    PressForward();
    ASSERT_EQ(tutorial->CurrentStep(), 1);
    // The player sits somewhere below the step's object, so the search includes the children.
    auto* demo = tutorial->steps[1]->GetComponentInChildren<engine::VideoPlayer>();
    ASSERT_NE(demo, nullptr);
    ASSERT_NE(demo->clip, nullptr);
    EXPECT_EQ(demo->clip->Name(), "cat") << "the level's first sign";
    // Playback is proved by the frame number growing over half a second; no exact count is
    // expected, as that would depend on the clip's frame rate.
    const int64_t before = demo->Frame();
    Run(0.5);
    EXPECT_GT(demo->Frame(), before);
    Shoot("level2_step1");
    for (int step = 2; step <= 4; ++step) {
        PressForward();
        ASSERT_EQ(tutorial->CurrentStep(), step);
        Shoot("level2_step" + std::to_string(step));
    }
    // By now the tutorial is at step 4, so this also shows that step 1 stays active and
    // transparent through the later steps.
    EXPECT_TRUE(tutorial->steps[1]->ActiveSelf()) << "step 1 is only faded out";
    EXPECT_EQ(tutorial->steps[1]->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    PressForward();
    EXPECT_EQ(ShownTutorial(), nullptr);
    EXPECT_EQ(rig.Prefs().GetInt(Tutorial::AITutorialCompletedKey, 0), 1);
    EXPECT_FALSE(rig.Prefs().HasKey(Tutorial::RegularTutorialCompletedKey));
}

TEST_F(TeachingSceneTest, SkippedOnceALaterLevelOfThatKindStartsWithoutItUntilTheKeyIsCleared) {
    OpenLevel(3);
    ASSERT_NE(ShownTutorial(), nullptr);
    // Level 3 is odd, so skipping it marks the regular kind. Level 5 below is then free of the
    // tutorial, while even level 4 still has its own.
    PressNamed(TeachingScene::SkipButtonName);
    EXPECT_EQ(ShownTutorial(), nullptr);
    EXPECT_EQ(rig.Prefs().GetInt(Tutorial::RegularTutorialCompletedKey, 0), 1);
    EXPECT_TRUE(WaitUntilPlayable());

    OpenLevel(5);
    EXPECT_EQ(ShownTutorial(), nullptr);
    EXPECT_TRUE(WaitUntilPlayable());
    OpenLevel(4);
    EXPECT_NE(ShownTutorial(), nullptr) << "the signing kind is not done yet";
    OpenLevel(1);
    EXPECT_NE(ShownTutorial(), nullptr) << "level 1 always teaches";

    // The level is opened again after the key is deleted, because the tutorial decides at the
    // start of a level whether to show.
    rig.Prefs().DeleteKey(Tutorial::RegularTutorialCompletedKey);
    OpenLevel(5);
    EXPECT_NE(ShownTutorial(), nullptr);
    EXPECT_TRUE(rig.Screen()->IsInputLocked());
}

TEST_F(TeachingSceneTest, BoardBubblesShowTheirWordsAndTheWaitingBubbleOnlyOnceShot) {
    OpenLevel(1);
    // A stored completion key would not help here, since level 1 shows its tutorial regardless; it
    // has to be played through.
    ASSERT_TRUE(GetThroughTutorial(rig));
    ASSERT_TRUE(WaitUntilPlayable());
    const LevelInfo& info = *rig.Screen()->CurrentLevelInfo();
    const Level& level = *rig.Screen()->CurrentLevel();
    // orthographicSize is half the visible height, hence the factor 2. With 1280 pixels and a size
    // of 6.4, a unit is 1280 / 12.8 = 100 pixels, and a font size of 18 comes to 18 / 100 * 100 =
    // 18 pixels.
    const float pixelsPerUnit =
        static_cast<float>(rig.Camera()->PixelHeight()) / (2 * rig.Camera()->orthographicSize);
    int words = 0;
    // The width is asked for row by row, since it depends on the row. Empty tiles and bubbles
    // without a ColorBubble are passed over.
    for (int r = 0; r < level.Rows; ++r)
        for (int c = 0; c < level.RowWidth(r); ++c) {
            auto* bubble =
                level.GetTile(r, c) ? level.GetTile(r, c)->GetComponent<ColorBubble>() : nullptr;
            if (!bubble) continue;
            auto* assign = bubble->GetComponent<AssignWordsToBubble>();
            ASSERT_NE(assign, nullptr);
            EXPECT_TRUE(bubble->wordCanvas->ActiveInHierarchy());
            EXPECT_EQ(assign->wordText->text, catalogue::PatcherUtility::GetSignDisplayName(
                                                  *info.SignOfColor(bubble->Type)));
            // Readable on the phone: at least 13 pixels tall.
            EXPECT_GE(assign->wordText->fontSize / 100.0f * pixelsPerUnit, 13)
                << assign->wordText->text;
            ++words;
        }
    // Without this count the loop would also pass on a board where it found no colour bubble to
    // check.
    EXPECT_GT(words, 20);
    EXPECT_FALSE(engine::SceneObject::Find(TeachingScene::SignVideoPanelName)) << "no panel here";
    Run(0.8);
    Shoot("words_regular_level");

    // The canvas and the sprite of the waiting bubble are both off, yet its text is already set,
    // so the shot only has to switch them on.
    auto* waiting = rig.Player()->CurrentBubble()->GetComponent<ColorBubble>();
    EXPECT_FALSE(waiting->wordCanvas->ActiveSelf());
    EXPECT_FALSE(waiting->sprite->Enabled());
    EXPECT_EQ(waiting->GetComponent<AssignWordsToBubble>()->wordText->text,
              catalogue::PatcherUtility::GetSignDisplayName(*info.SignOfColor(waiting->Type)))
        << "written even while hidden";
    ShootUp();
    // Makes sure the shot really released the bubble examined above, before its word is checked
    // again.
    ASSERT_EQ(rig.Player()->LastShotBubble(), waiting);
    EXPECT_TRUE(waiting->wordCanvas->ActiveSelf()) << "shown from the moment it leaves";
    EXPECT_TRUE(waiting->sprite->Enabled());
    ASSERT_TRUE(WaitUntilPlayable());
    auto* next = rig.Player()->CurrentBubble()->GetComponent<ColorBubble>();
    EXPECT_NE(next, waiting);
    // The bubble that moves up starts hidden in its turn, so the rule holds for more than the
    // level's first bubble.
    EXPECT_FALSE(next->wordCanvas->ActiveSelf());
}

TEST_F(TeachingSceneTest, LongWordsFitTheirBubblesInALaterLevel) {
    // Marks the regular kind as done so that level 5 opens without the tutorial, whose input lock
    // would keep WaitUntilPlayable from succeeding.
    rig.Prefs().SetInt(Tutorial::RegularTutorialCompletedKey, 1);
    OpenLevel(5);  // ball, book, balloon
    ASSERT_TRUE(WaitUntilPlayable());
    Run(0.8);  // the goals popup's closing animation
    Shoot("words_long_words");
    // Guards the loop: if no bubble carried "Balloon", the size check would never run and the test
    // would pass without proof.
    bool sawLong = false;
    for (auto* assign : engine::Engine::FindObjectsOfType<AssignWordsToBubble>()) {
        if (assign->wordText->text != "Balloon") continue;
        sawLong = true;
        // "Balloon" has 7 characters and gets the long-word size, the same 18 that WordSizeTest
        // expects.
        EXPECT_EQ(assign->wordText->fontSize, 18);
    }
    EXPECT_TRUE(sawLong);
}

TEST_F(TeachingSceneTest, TheSignVideoPanelPlaysTheWaitingBubblesSignAndFollowsIt) {
    rig.Prefs().SetInt(Tutorial::RegularTutorialCompletedKey, 1);
    OpenLevel(3);
    ASSERT_TRUE(WaitUntilPlayable());
    const LevelInfo& info = *rig.Screen()->CurrentLevelInfo();
    ASSERT_TRUE(info.IsZanth);
    auto* video = rig.Find<ZanthVideoController>();
    ASSERT_NE(video, nullptr);
    // The same player is watched through all the shots; only its clip changes with the waiting
    // bubble, so the clip is read afresh each time.
    engine::VideoPlayer* player = video->vp.Get();
    ASSERT_NE(player, nullptr);

    // The clip of the waiting bubble's sign, from the manifest's reference path.
    auto expectClipOfWaitingBubble = [&] {
        // Looked up on each call, because every shot brings up another bubble.
        const auto* waiting = rig.Player()->CurrentBubble()->GetComponent<ColorBubble>();
        const std::string sign = *info.SignOfColor(waiting->Type);
        EXPECT_EQ(video->CurrentSign(), sign);
        // Only the stem of the record's path is used: a path ending in "ball.mov" would give
        // "ball", and the clip is then expected to be "ball.mp4" in the folder "Reference".
        const std::string file =
            std::filesystem::path(catalogue::PatcherUtility::GetRecord(sign)->originalReferencePath)
                .stem()
                .string();
        // ASSERT macros return without a value and cannot be used in a lambda that returns the
        // colour, so the failure is added by hand before leaving.
        if (!player->clip) {
            ADD_FAILURE() << "no clip for " << sign;
            return waiting->Type;
        }
        EXPECT_EQ(std::filesystem::path(player->clip->Path()).filename().string(), file + ".mp4");
        EXPECT_EQ(std::filesystem::path(player->clip->Path()).parent_path().filename(),
                  "Reference");
        const int64_t before = player->Frame();
        rig.H().StepSeconds(0.4);
        EXPECT_GT(player->Frame(), before) << "the clip plays";
        return waiting->Type;
    };
    const ColorBubbleType first = expectClipOfWaitingBubble();
    Run(0.6);
    Shoot("sign_video_level");

    bool changed = false;
    // The next bubble may have the same colour as the first, so up to 12 shots are allowed, and
    // the loop stops at the first change. Each round also checks that the clip matches the bubble
    // now waiting.
    for (int shot = 0; shot < 12 && !changed; ++shot) {
        ShootUp();
        // If no further shot becomes possible, the loop ends with changed still false unless
        // another colour had come up, and the last check reports it.
        if (!WaitUntilPlayable()) break;
        changed = expectClipOfWaitingBubble() != first;
    }
    EXPECT_TRUE(changed) << "a bubble of another colour came up and its sign played";
}

TEST_F(TeachingSceneTest, ThePanelKeepsClearOfThreeGoalsAndLongWordsOfALateLevel) {
    rig.Prefs().SetInt(Tutorial::RegularTutorialCompletedKey, 1);
    OpenLevel(19);  // hello, please, thankyou, yes, no; three goals in the top bar
    ASSERT_TRUE(WaitUntilPlayable());
    Run(0.8);
    const engine::Bitmap picture = Shoot("sign_video_level_19");
    // The frame's border and the clip's own background at the bottom centre.
    const engine::Rgba8 inside = picture.At(360 - 80, 72);
    // The sampled point is at x = 360 - 80 = 280, left of the middle of the 720 pixel wide
    // picture, and 72 pixels up. It has to be low in red and more blue than red.
    EXPECT_LT(inside.r, 80);
    EXPECT_GT(inside.b, inside.r);
}

}  // namespace
}  // namespace game::testing
