// The tutorial overlay's rules on a small fixture: which levels show which variant, the order of
// steps, captions and arrows, the step back with its log lines, the completion keys and the input
// lock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game/teaching/InteractiveTutorialController.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/app/game/gameplay/LogicBoard.h"

namespace game::testing {
namespace {

using Controller = InteractiveTutorialController;
// A value of 1 under one of these keys marks that kind of tutorial as done.
constexpr const char* Regular = Controller::RegularTutorialCompletedKey;
constexpr const char* Signing = Controller::AITutorialCompletedKey;

// Puts the objects of both variants below one overlay, so a test can follow the chosen variant and
// also see that the other stays hidden.
class TutorialTest : public ::testing::Test {
protected:
    // An overlay with `count` steps per variant and count - 2 captions, everything hidden as the
    // scene leaves it, for the level stored as last selected (none when nullopt).
    void Build(std::optional<int> level, int count = 4) {
        // The level has to be stored before the Step at the end of Build, because that is when the
        // controller picks its variant.
        if (level) harness.Prefs().SetInt("last_selected_level", *level);
        screen = harness.Create("GameScreen")->AddComponent<FakeGameScreen>();
        overlay = harness.Create("Overlay");
        tutorial = overlay->AddComponent<Controller>();
        tutorial->gameScreen = screen;
        // Each object is recorded twice: in the controller's list and as a plain pointer for the
        // test. A test can therefore change the controller's working lists and still inspect the
        // objects themselves.
        auto make = [&](const std::string& name, std::vector<engine::SceneObject*>& into,
                        Controller::ObjectList& list, int n) {
            for (int i = 0; i < n; ++i) {
                engine::SceneObject* o =
                    harness.Create(name + std::to_string(i), overlay->GetTransform());
                o->SetActive(false);
                into.push_back(o);
                list.emplace_back(o);
            }
        };
        // There are two captions fewer than steps because the first and the last step have none;
        // caption i belongs to step i + 1.
        make("RegularStep", regularSteps, tutorial->zanthSteps, count);
        make("RegularCaption", regularTexts, tutorial->zanthText, count - 2);
        make("SigningStep", signingSteps, tutorial->zanthAISteps, count);
        make("SigningCaption", signingTexts, tutorial->zanthAIText, count - 2);
        // Step 1 of the signing variant is the one that is faded instead of hidden, so it alone
        // needs a canvas group.
        signingSteps[1]->AddComponent<engine::CanvasGroup>();
        arrows = harness.Create("Arrows", overlay->GetTransform());
        arrows->SetActive(false);
        tutorial->arrowButtons = arrows;
        // The lists are filled only after the component was added, so the controller can start
        // properly no earlier than in this frame.
        harness.Step();
    }

    // Which of the objects are active, as a string of 0 and 1.
    static std::string Shown(const std::vector<engine::SceneObject*>& objects) {
        // With only the third of four objects active the result is "0010". ActiveSelf ignores the
        // parents, so hiding the overlay does not change the string.
        std::string s;
        for (const auto* o : objects) s += o->ActiveSelf() ? '1' : '0';
        return s;
    }
    float StepOneAlpha() const {
        return signingSteps[1]->GetComponent<engine::CanvasGroup>()->Alpha();
    }

    // The pointers below refer to objects in this harness's scene and own nothing; they stay null
    // or empty until Build runs.
    engine::testing::Harness harness;
    FakeGameScreen* screen = nullptr;
    engine::SceneObject* overlay = nullptr;
    Controller* tutorial = nullptr;
    engine::SceneObject* arrows = nullptr;
    std::vector<engine::SceneObject*> regularSteps, regularTexts, signingSteps, signingTexts;
};

// The two done values are stored under the completion keys before the overlay starts.
// signingVariant is the variant that gets picked, which is also checked when the overlay hides
// itself.
struct ShowCase {
    std::optional<int> level;
    int regularDone, signingDone;
    bool shown, signingVariant;
};

class TutorialShowTest : public TutorialTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(TutorialShowTest, ShowsTheVariantOfTheLevelKindUntilThatKindIsDone) {
    const ShowCase c = GetParam();
    // Both keys are written before Build, since the controller decides during Build whether to
    // show itself.
    harness.Prefs().SetInt(Regular, c.regularDone);
    harness.Prefs().SetInt(Signing, c.signingDone);
    Build(c.level);
    EXPECT_EQ(overlay->ActiveSelf(), c.shown);
    // The input lock goes with the overlay: a tutorial that does not show must not leave the game
    // locked.
    EXPECT_EQ(screen->IsInputLocked(), c.shown);
    EXPECT_EQ(tutorial->steps.size(), 4u);
    EXPECT_EQ(tutorial->steps[0].Get(), c.signingVariant ? signingSteps[0] : regularSteps[0]);
    if (c.shown) {
        EXPECT_EQ(Shown(c.signingVariant ? signingSteps : regularSteps), "1000");
        EXPECT_EQ(Shown(c.signingVariant ? regularSteps : signingSteps), "0000");
        EXPECT_EQ(Shown(regularTexts) + Shown(signingTexts), "0000");
        EXPECT_FALSE(arrows->ActiveSelf());
    }
}

// Odd levels use the regular variant and even ones the signing variant, each with its own key.
// Level 4 with keys 1 and 0 is shown, because only the second key counts for it; with 0 and 1 it
// stays hidden.
INSTANTIATE_TEST_SUITE_P(
    Levels, TutorialShowTest,
    ::testing::Values(ShowCase{1, 1, 1, true, false},   // level 1 always
                      ShowCase{3, 1, 0, false, false},  // a later odd level once done
                      ShowCase{3, 0, 1, true, false},   // the other kind's key does not count
                      ShowCase{2, 1, 1, true, true},    // level 2 always
                      ShowCase{4, 0, 1, false, true}, ShowCase{4, 1, 0, true, true},
                      ShowCase{6, 2, 2, true, true},             // only 1 counts as done
                      ShowCase{std::nullopt, 0, 0, true, true},  // no level stored reads 0: even
                      ShowCase{std::nullopt, 0, 1, false, true}));

TEST_F(TutorialTest, StepsCaptionsAndArrowsRunInOrderAndTheLastPressFinishes) {
    Build(1);
    const std::vector<std::string> expected = {// steps, captions, arrows after each press
                                               "0100|10|1", "0010|01|1", "0001|00|0"};
    // The first press leads to step 1 with caption 0 and the arrows, the second to step 2 with
    // caption 1. The third reaches the last step, which has neither caption nor arrows.
    for (const std::string& e : expected) {
        tutorial->ProgressTutorial();
        EXPECT_EQ(Shown(regularSteps) + "|" + Shown(regularTexts) + "|" +
                      (arrows->ActiveSelf() ? "1" : "0"),
                  e);
        EXPECT_TRUE(screen->IsInputLocked());
        EXPECT_TRUE(overlay->ActiveSelf());
    }
    EXPECT_EQ(tutorial->CurrentStep(), 3);
    // Reaching the last step does not count as finishing; the key is written only by the press
    // that leaves it.
    EXPECT_FALSE(harness.Prefs().HasKey(Regular));
    tutorial->ProgressTutorial();
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_EQ(harness.Prefs().GetInt(Regular, 0), 1);
    EXPECT_FALSE(harness.Prefs().HasKey(Signing)) << "level 1 finishes only the regular kind";
}

TEST_F(TutorialTest, BackOneStepRestoresTheStepBeforeAndLogsIt) {
    Build(1, 5);
    tutorial->ProgressTutorial();
    tutorial->ProgressTutorial();
    // Cleared so that lines logged by the two forward presses cannot satisfy the checks below.
    harness.Logs().Clear();
    tutorial->PreviousTutorial();
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_EQ(Shown(regularSteps), "01000");
    EXPECT_EQ(Shown(regularTexts), "100");
    EXPECT_TRUE(arrows->ActiveSelf());
    // The log names the step being left, not the one arrived at: step 2, whose caption has index 2
    // - 1 = 1.
    EXPECT_TRUE(harness.Logs().Contains("step: 2"));
    EXPECT_TRUE(harness.Logs().Contains("text: RegularCaption1 (engine::SceneObject)"));

    tutorial->PreviousTutorial();
    EXPECT_EQ(tutorial->CurrentStep(), 0);
    EXPECT_EQ(Shown(regularSteps), "10000");
    EXPECT_EQ(Shown(regularTexts), "000");
    EXPECT_FALSE(arrows->ActiveSelf());
    tutorial->PreviousTutorial();  // nothing before step 0
    EXPECT_EQ(tutorial->CurrentStep(), 0);
    EXPECT_EQ(Shown(regularSteps), "10000");
}

TEST_F(TutorialTest, TheSigningTutorialFadesStepOneInsteadOfHidingIt) {
    Build(2);
    tutorial->ProgressTutorial();
    EXPECT_EQ(Shown(signingSteps), "0100");
    EXPECT_EQ(StepOneAlpha(), 1);
    tutorial->ProgressTutorial();
    EXPECT_EQ(Shown(signingSteps), "0110") << "step 1 stays active, faded out";
    EXPECT_EQ(StepOneAlpha(), 0);
    tutorial->PreviousTutorial();
    // The string goes from "0110" to "0100": step 2 is switched off, while step 1 was active all
    // along and only needs its alpha back.
    EXPECT_EQ(Shown(signingSteps), "0100");
    EXPECT_EQ(StepOneAlpha(), 1);
    tutorial->PreviousTutorial();
    EXPECT_EQ(Shown(signingSteps), "1000");
    // Back at step 0, step 1 is both inactive and transparent, unlike on the way forward, where it
    // stays active.
    EXPECT_EQ(StepOneAlpha(), 0);
}

TEST_F(TutorialTest, SkipMarksTheKindOnceAndAKeyThatDoesNotReadZeroIsLeftAlone) {
    // The regular key holds 2 so that a write to it during a skip on level 2 would show.
    harness.Prefs().SetInt(Regular, 2);
    Build(2);
    tutorial->ProgressTutorial();
    tutorial->SkipTutorial();
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_EQ(harness.Prefs().GetInt(Signing, 0), 1);
    EXPECT_EQ(harness.Prefs().GetInt(Regular, 0), 2);

    harness.Prefs().SetInt(Signing, 3);
    tutorial->SkipTutorial();
    EXPECT_EQ(harness.Prefs().GetInt(Signing, 0), 3) << "written only while it reads 0";
}

TEST_F(TutorialTest, ResetBringsTheOverlayBackAtItsFirstStepLockedWithTheKeysKept) {
    Build(1);
    tutorial->ProgressTutorial();
    tutorial->ProgressTutorial();
    tutorial->ProgressTutorial();
    // With four steps, numbered 0 to 3, the fourth press finishes the tutorial and hides the
    // overlay.
    tutorial->ProgressTutorial();
    ASSERT_FALSE(overlay->ActiveSelf());
    tutorial->ResetTutorial();
    EXPECT_TRUE(overlay->ActiveSelf()) << "a lock with no overlay to release it would stick";
    EXPECT_TRUE(screen->IsInputLocked());
    EXPECT_EQ(tutorial->CurrentStep(), 0);
    EXPECT_EQ(Shown(regularSteps), "1000");
    EXPECT_EQ(Shown(regularTexts), "00");
    EXPECT_FALSE(arrows->ActiveSelf());
    // Reset brings the overlay back but does not undo the completion, so the key still reads 1.
    EXPECT_EQ(harness.Prefs().GetInt(Regular, 0), 1);

    // Reset from the middle of the walk leaves no later step or caption behind.
    tutorial->ProgressTutorial();
    tutorial->ProgressTutorial();
    tutorial->ResetTutorial();
    EXPECT_EQ(Shown(regularSteps), "1000");
    EXPECT_EQ(Shown(regularTexts), "00");
}

TEST_F(TutorialTest, MissingEntriesAreSkipped) {
    Build(1);
    tutorial->texts.pop_back();  // a caption short
    tutorial->steps[2] = nullptr;
    // The walk crosses the gap both ways: three presses reach step 3, one step back lands on the
    // null entry 2, and two more presses return to step 3 and finish.
    for (int i = 0; i < 3; ++i) tutorial->ProgressTutorial();
    tutorial->PreviousTutorial();
    tutorial->ProgressTutorial();
    tutorial->ProgressTutorial();
    EXPECT_FALSE(overlay->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
