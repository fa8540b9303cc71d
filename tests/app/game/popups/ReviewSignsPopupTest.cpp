/*
 * Checks the popup that pages through a level's signs, each with a reference video, a caption and
 * a row of dots, and the buttons that leave it. OpenReview stores the level number, opens the
 * popup and steps one more frame, after which the word list and first page are ready. ClipFile and
 * Lit turn the player and the dots into plain values, so a page can be checked after each move.
 * Tests that need special levels switch to the temporary assets and write the level before
 * opening. The button tests look at the transition service, the active scene or the screen that
 * opened the popup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/popups/ReviewSignsPopup.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "engine/core/Random.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game::test {
namespace {

class ReviewSignsTest : public PopupFixture {
protected:
    ReviewSignsPopup* OpenReview(BaseScreen* screen, int level) {
        // The level must be stored before the popup opens, since the popup takes its number from
        // the preferences.
        h.Prefs().SetInt("last_selected_level", level);
        auto* popup = Open<ReviewSignsPopup>(screen, GamePopupTemplates::ReviewSignsPopupPath);
        h.Step();  // the popup starts
        return popup;
    }

    // The reference video file the popup's player holds, with its folder.
    static std::string ClipFile(const ReviewSignsPopup* popup) {
        const auto& clip = popup->video->clip;
        if (!clip) return "";
        const std::filesystem::path path(clip->Path());
        // Only the last folder and the file name are kept, as in Reference/cat.mp4, so the result
        // is the same for the packaged and the temporary asset roots.
        return (path.parent_path().filename() / path.filename()).string();
    }

    // Which dots are lit (show their enabled sprite) among the active ones.
    static std::vector<bool> Lit(const ReviewSignsPopup* popup) {
        std::vector<bool> lit;
        for (const auto& dot : popup->dots) {
            // Inactive dots are left out, so the length of the result is the number of pages and a
            // single comparison checks both the count and the lit dot.
            if (!dot->ActiveSelf()) continue;
            auto* swapper = dot->GetComponent<SpriteSwapper>();
            lit.push_back(swapper->GetImage()->sprite == swapper->enabledSprite);
        }
        return lit;
    }

    // Reads the seed from the shared service's material, where each press of the start button
    // leaves its new value.
    static float Seed() {
        return shell::SceneTransitionService::Instance().bubbles.material->GetFloat(
            shell::TransitionEffect::SeedProperty);
    }
};

TEST_F(ReviewSignsTest, PagesThroughTheLevelsSignsWithTheirVideosAndDots) {
    ReviewSignsPopup* popup = OpenReview(plainScreen, 1);  // cat, dog, fish
    EXPECT_EQ(popup->words, (std::vector<std::string>{"cat", "dog", "fish"}));
    EXPECT_EQ(ClipFile(popup), "Reference/cat.mp4");
    EXPECT_TRUE(popup->video->IsPlaying());
    EXPECT_EQ(popup->signText->text, "Cat");
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true, false, false}));

    // The index goes 0, 1, 2, stays at 2 on the extra press, and then returns to 1; the clip,
    // caption and dots must follow it.
    popup->ProgressVideo();
    EXPECT_EQ(popup->currentVid, 1);
    EXPECT_EQ(ClipFile(popup), "Reference/dog.mp4");
    EXPECT_TRUE(popup->video->IsPlaying());
    EXPECT_EQ(popup->signText->text, "Dog");
    EXPECT_EQ(Lit(popup), (std::vector<bool>{false, true, false}));

    popup->ProgressVideo();
    popup->ProgressVideo();  // already at the last sign
    EXPECT_EQ(popup->currentVid, 2);
    EXPECT_EQ(ClipFile(popup), "Reference/fish.mp4");
    EXPECT_EQ(Lit(popup), (std::vector<bool>{false, false, true}));

    popup->RegressVideo();
    EXPECT_EQ(popup->currentVid, 1);
    EXPECT_EQ(popup->signText->text, "Dog");
    EXPECT_EQ(Lit(popup), (std::vector<bool>{false, true, false}));
}

TEST_F(ReviewSignsTest, ALevelOfOneSignHasNoOtherPage) {
    // The root has to change before the popup opens, or level 4 would be read from the packaged
    // assets.
    UseTempAssets();
    temp.WriteLevel(4, {"fish"});
    ReviewSignsPopup* popup = OpenReview(plainScreen, 4);
    popup->ProgressVideo();
    popup->RegressVideo();
    // Index 0 is both the first and the last page here, so neither direction may move it.
    EXPECT_EQ(popup->currentVid, 0);
    EXPECT_EQ(ClipFile(popup), "Reference/fish.mp4");
    EXPECT_EQ(popup->signText->text, "Fish");
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true}));
}

TEST_F(ReviewSignsTest, ASignWithoutARecordKeepsItsPageWithoutPictureOrCaption) {
    UseTempAssets();
    temp.WriteLevel(4, {"cat", "nosuchsign"});
    ReviewSignsPopup* popup = OpenReview(plainScreen, 4);
    popup->ProgressVideo();
    EXPECT_EQ(popup->currentVid, 1);
    // The clip and the caption must be cleared, not left over from the cat page shown before.
    EXPECT_EQ(popup->video->clip, nullptr);
    EXPECT_EQ(popup->signText->text, "");
}

TEST_F(ReviewSignsTest, ALevelThatCannotBeReadGivesNoPages) {
    // Level 0 can't be read, so the word list is empty; paging must keep the index at 0 rather
    // than run to -1 or 1.
    ReviewSignsPopup* popup = OpenReview(plainScreen, 0);
    EXPECT_TRUE(popup->words.empty());
    popup->ProgressVideo();
    popup->RegressVideo();
    EXPECT_EQ(popup->currentVid, 0);
    EXPECT_EQ(popup->video->clip, nullptr);
}

TEST_F(ReviewSignsTest, TheSliderSetsThePlaybackSpeed) {
    ReviewSignsPopup* popup = OpenReview(plainScreen, 1);
    popup->slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(popup->video->playbackSpeed, 0.5f);
    popup->slider->SetValue(1.25f);
    EXPECT_FLOAT_EQ(popup->video->playbackSpeed, 1.25f);
}

TEST_F(ReviewSignsTest, StartDrawsANewSeedOnEveryPressEvenWhenTheRequestIsDropped) {
    // A fixed random state makes the draws repeatable, so the check that the two seeds differ
    // doesn't depend on chance.
    engine::Random::InitState(7);
    ReviewSignsPopup* popup = OpenReview(plainScreen, 1);
    popup->OnStartButtonPressed();
    auto& service = shell::SceneTransitionService::Instance();
    EXPECT_EQ(service.TargetScene(), shell::SceneNames::GameScreen);
    const float first = Seed();
    // No frame is stepped since the first press, so its transition is still under way.
    popup->OnStartButtonPressed();  // dropped: a transition runs
    const float second = Seed();
    EXPECT_NE(first, second);
    for (float seed : {first, second}) {
        EXPECT_GE(seed, 0.0f);
        EXPECT_LE(seed, 1.0f);
    }
    // The first request still finishes: the dropped one changes the seed but doesn't stop the
    // scene change.
    EXPECT_TRUE(h.StepUntil([&] { return ActiveScene() == shell::SceneNames::GameScreen; }));
}

TEST_F(ReviewSignsTest, HomeGoesToTheMainMenuBehindTheWipe) {
    ReviewSignsPopup* popup = OpenReview(plainScreen, 1);
    popup->OnReturnHomePressed();
    // The target is known right after the press, while the scene itself becomes active only after
    // more frames.
    EXPECT_EQ(shell::SceneTransitionService::Instance().TargetScene(), shell::SceneNames::MainMenu);
    EXPECT_TRUE(h.StepUntil([&] { return ActiveScene() == shell::SceneNames::MainMenu; }));
}

TEST_F(ReviewSignsTest, ContinueUnlocksTheGamesInputAndCloses) {
    GameScreen* screen = MakeGameScreen();
    // Locked first, so that finding the input unlocked later proves the button did it.
    screen->LockInput();
    ReviewSignsPopup* popup = OpenReview(screen, 1);
    popup->OnContinueButtonPressed();
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_EQ(screen->PopupCount(), 0u);
}

TEST_F(ReviewSignsTest, ContinueElsewhereOnlyCloses) {
    ReviewSignsPopup* popup = OpenReview(plainScreen, 1);
    popup->OnContinueButtonPressed();
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_EQ(plainScreen->PopupCount(), 0u);
}

TEST_F(ReviewSignsTest, NeverRaisesOnOpen) {
    int opened = 0;
    h.Prefs().SetInt("last_selected_level", 1);
    // Subscribing inside the open callback is the earliest point at which the test holds the
    // popup; the extra steps then give it time to start.
    Open<ReviewSignsPopup>(
        plainScreen, GamePopupTemplates::ReviewSignsPopupPath,
        [&opened](ReviewSignsPopup* p) { p->OnOpen.Subscribe([&opened] { ++opened; }); });
    h.Step(2);
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace game::test
