/*
 * Steps a pager of tutorial clips back and forth and checks that the playing video, the lit dot
 * and the skip and continue buttons follow the current page. Build fills the controller's lists by
 * hand and then runs one step, in which the controller starts on page 0. The tests call its
 * methods directly and read the outcome as short strings from Players() and Dots(). Going past the
 * last page stores the level and starts loading the practice scene, which is seen through the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/popups/PopupSprites.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/onboarding/HowToPlayController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/media/MediaResources.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace shell::test {
namespace {

// A pager of `pages` clips built in code: a player and a dot per page, the continue button and the
// skip button.
class HowToPlayTest : public ::testing::Test {
protected:
    // The asset root and the media loaders have to be in place before Build loads its clips.
    // LevelPractice is registered empty, so that continuing has a scene to go to.
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        engine::RegisterMediaLoaders();
        h.RegisterScene(SceneNames::LevelPractice, [](engine::Scene&) {});
    }
    // The harness is a fixture member and outlives TearDown, so the scenes are destroyed by hand
    // while the asset root is still set.
    void TearDown() override {
        h.GetEngine().Scenes().DestroyAll();
        engine::Resources::SetRoot({});
    }

    HowToPlayController* Build(int pages, int level = 1) {
        engine::SceneObject* root = h.Create("HowToPlay");
        controller = root->AddComponent<HowToPlayController>();
        controller->level = level;
        for (int i = 0; i < pages; ++i) {
            auto* player = h.Create("Video" + std::to_string(i), root->GetTransform())
                               ->AddComponent<engine::VideoPlayer>();
            // Left on, each player would start by itself and Players() could not tell which one
            // the controller had started.
            player->playOnAwake = false;
            controller->videos.emplace_back(player);
            // Only clips 0 to 2 are used, so a fourth page would show clip 0 again.
            controller->clips.push_back(engine::Resources::Load<engine::VideoClip>(
                "HowToPlay/Regular/" + std::to_string(i % 3)));
            auto* dot =
                engine::RectTransform::Create("Dot" + std::to_string(i), root->GetTransform());
            // Lights the first dot to match the page the pager starts on; the controller is then
            // expected to move the light.
            dot->GetSceneObject()->AddComponent<engine::Image>()->sprite =
                i == 0 ? game::PopupSprites::DotOn() : game::PopupSprites::DotOff();
            auto* swapper = dot->GetSceneObject()->AddComponent<game::SpriteSwapper>();
            swapper->enabledSprite = game::PopupSprites::DotOn();
            swapper->disabledSprite = game::PopupSprites::DotOff();
            controller->dots.emplace_back(dot->GetSceneObject());
        }
        continueButton = h.Create("Continue")->AddComponent<game::AnimatedButton>();
        controller->continueButton = continueButton->GetSceneObject();
        skip = h.Create("Skip");
        controller->skipButton = skip;
        // The controller's start runs in this step, so every list and button has to be assigned
        // above it.
        h.Step();
        return controller;
    }

    // Which players play and which dots are lit, as "P.." / "*.." strings.
    std::string Players() const {
        // One character for each entry the list holds now, so the string gets shorter when a test
        // removes a player.
        std::string s;
        for (auto& v : controller->videos) s += v->IsPlaying() ? 'P' : '.';
        return s;
    }
    std::string Dots() const {
        std::string s;
        for (auto& d : controller->dots)
            s +=
                d->GetComponent<engine::Image>()->sprite == game::PopupSprites::DotOn() ? '*' : '.';
        return s;
    }
    // True once the load has begun behind the wipe; the practice scene need not have opened yet.
    bool PracticeLoading() { return h.Logs().Contains("Loading 'LevelPractice' behind leftWipe"); }

    engine::Harness h;
    HowToPlayController* controller = nullptr;
    game::AnimatedButton* continueButton = nullptr;
    engine::SceneObject* skip = nullptr;
};

TEST_F(HowToPlayTest, PagesStepThroughTheirPlayersAndDotsAndThePastTheLastContinues) {
    Build(3, 2);
    EXPECT_EQ(Players(), "P..");
    EXPECT_EQ(controller->videos[0]->clip, controller->clips[0]);
    EXPECT_FALSE(continueButton->Interactable);

    controller->ProgressVideo();
    EXPECT_EQ(Players(), ".P.");
    EXPECT_EQ(Dots(), ".*.");
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_FALSE(continueButton->Interactable);

    controller->ProgressVideo();
    EXPECT_EQ(Players(), "..P");
    EXPECT_EQ(Dots(), "..*");
    EXPECT_FALSE(skip->ActiveSelf()) << "no skipping from the last page";
    EXPECT_TRUE(continueButton->Interactable) << "the last page lets the player continue";

    controller->RegressVideo();
    EXPECT_EQ(Players(), ".P.");
    EXPECT_EQ(Dots(), ".*.");
    EXPECT_TRUE(skip->ActiveSelf());

    controller->ProgressVideo();
    EXPECT_FALSE(PracticeLoading());
    controller->ProgressVideo();
    // The index stops at 3, one past the last of three pages, which is why no player is left
    // playing.
    EXPECT_EQ(controller->currentVid, 3);
    EXPECT_EQ(Players(), "...");
    EXPECT_EQ(h.Prefs().GetInt(HowToPlayController::LastSelectedLevelKey), 2);
    EXPECT_TRUE(PracticeLoading());
}

TEST_F(HowToPlayTest, StepsBackOnTheFirstPageOnlyShowTheSkipButtonAndSkipJumpsToTheLast) {
    Build(3);
    // Hidden by hand, so that finding it active below can only be the work of RegressVideo,
    // although the page stays at 0.
    skip->SetActive(false);
    controller->RegressVideo();
    EXPECT_EQ(controller->currentVid, 0);
    EXPECT_EQ(Players(), "P..");
    EXPECT_EQ(Dots(), "*..");
    EXPECT_TRUE(skip->ActiveSelf());

    controller->SkipToLastVideo();
    EXPECT_EQ(controller->currentVid, 2);
    EXPECT_EQ(Players(), "..P");
    EXPECT_EQ(Dots(), "..*");
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_FALSE(PracticeLoading()) << "skipping lands on the last page; it does not continue";
}

TEST_F(HowToPlayTest, OneClipKeepsTheSkipButtonUntilAProgressWhichContinues) {
    Build(1, 1);
    // With one clip the first page is also the last. The button is hidden and a frame run to show
    // that the controller does not keep switching it back on.
    skip->SetActive(false);
    h.Step();
    EXPECT_FALSE(skip->ActiveSelf());
    skip->SetActive(true);
    controller->ProgressVideo();
    // The progress goes from page 0 past the end without landing on a last page, so the hiding
    // seen with three clips does not happen.
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_EQ(h.Prefs().GetInt(HowToPlayController::LastSelectedLevelKey), 1);
    EXPECT_TRUE(PracticeLoading());
}

TEST_F(HowToPlayTest, ListsShorterThanTheClipsAreSkippedRatherThanRead) {
    Build(3);
    // Leaves three clips, two players and one dot. The clips set the number of pages, so page 2 is
    // still reached with no player or dot to show for it.
    controller->videos.pop_back();
    controller->dots.resize(1);
    controller->ProgressVideo();
    controller->ProgressVideo();
    EXPECT_EQ(controller->currentVid, 2);
    EXPECT_EQ(Players(), "..");
    controller->RegressVideo();
    // Page 1 still has its player, so stepping back picks up playback after the page that had
    // none.
    EXPECT_EQ(Players(), ".P");
}

}  // namespace
}  // namespace shell::test
