/*
 * Drives the onboarding pager through a headless harness, checking the target it scrolls to, the
 * glide towards it, its two exits and the damping function behind the glide. The fixture registers
 * the onboarding scene; a test that calls Open gets the pager and its scroll view from that scene,
 * presses by calling the controller directly and lets frames run until the scroll ends. Targets
 * are normalized, 0 at the first page and 1 at the last, and change at once on a press, while the
 * view follows over later frames. The last two tests leave that scene out, using a hand-built view
 * and the bare static function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/onboarding/OnboardingController.h"
#include "app/shell/onboarding/OnboardingScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/MediaResources.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace shell::test {
namespace {

class OnboardingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        engine::RegisterMediaLoaders();
        engine::Screen::SetSize(720, 1280);
        OnboardingScene::Register(h.GetEngine());
        // The two scenes the exits lead to are registered empty: the tests only ask whether they
        // were loaded.
        for (const char* name : {SceneNames::LevelPractice, SceneNames::MainMenu})
            h.RegisterScene(name, [](engine::Scene&) {});
    }
    void TearDown() override {
        h.GetEngine().Scenes().DestroyAll();
        engine::Resources::SetRoot({});
    }

    // Loads the scene anew and steps one frame before looking the pager up. Both pointers are
    // replaced here, so one kept from an earlier call belongs to an earlier scene.
    OnboardingController* Open() {
        h.LoadScene(SceneNames::Onboarding);
        h.Step();
        pager = engine::Engine::FindObjectOfType<OnboardingController>();
        scroll = pager->GetComponent<engine::ScrollRect>();
        return pager;
    }
    // Steps until the page scroll ends; the frames it took, or -1 past five seconds.
    int Settle() {
        // Returns 0 when nothing was moving, which lets a caller tell a press that started a
        // scroll from one that did not.
        int frames = 0;
        while (pager->IsScrolling()) {
            if (++frames > 300) return -1;
            h.Step();
        }
        return frames;
    }

    engine::Harness h;
    OnboardingController* pager = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(OnboardingTest, FourPagesMoveAThirdOfTheRangePerPressAndStopAtTheEnds) {
    Open();
    // Four pages have three gaps between them, so one press moves 1 / (4 - 1) of the range.
    EXPECT_FLOAT_EQ(pager->GetPageStep(), 1.0f / 3);
    pager->ScrollLeft();
    EXPECT_EQ(pager->TargetNormalizedX(), 0);

    pager->ScrollRight();
    const int frames = Settle();
    EXPECT_GT(frames, 5) << "the view glides";
    EXPECT_LT(frames, 120);
    // Compared exactly: damping alone would only come close, so equality shows that the last
    // stretch is set to the target.
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), pager->TargetNormalizedX()) << "snapped";
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f / 3, 1e-5);

    // Presses in quick succession retarget from the target, not from where the view is.
    pager->ScrollRight();
    // From 1/3 the first press aims at 2/3. One frame later the view has barely moved, yet the
    // next press aims at 1, and the third is held there instead of reaching 4/3.
    h.Step();
    pager->ScrollRight();
    pager->ScrollRight();
    EXPECT_FLOAT_EQ(pager->TargetNormalizedX(), 1);
    ASSERT_GT(Settle(), 0);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 1);

    pager->ScrollLeft();
    EXPECT_NEAR(pager->TargetNormalizedX(), 2.0f / 3, 1e-5);
}

TEST_F(OnboardingTest, TheExitsOpenLevelOnesPracticeOrTheMenu) {
    Open();
    pager->NavigateToHowToPlay();
    // The level number and the log line are there as soon as the call returns; the scene itself
    // arrives frames later, hence the wait below.
    EXPECT_EQ(h.Prefs().GetInt(OnboardingController::LastSelectedLevelKey), 1);
    EXPECT_TRUE(h.Logs().Contains("[SceneTransition] Loading 'LevelPractice' behind leftWipe."));
    EXPECT_TRUE(
        h.StepUntil([&] { return h.GetEngine().Scenes().IsLoaded(SceneNames::LevelPractice); }));

    h.StepSeconds(1);
    Open()->NavigateToMainMenu();
    EXPECT_TRUE(h.StepUntil([&] { return h.GetEngine().Scenes().IsLoaded(SceneNames::MainMenu); }));
}

TEST_F(OnboardingTest, ContentNoWiderThanTheViewportIsOnePageAndAViewWithoutScrollDoesNothing) {
    engine::SceneObject* canvas = h.Create("Canvas");
    engine::UiBuilder::MakeScreenCanvas(*canvas, 0);
    auto* view =
        engine::UiBuilder::Stretch(engine::RectTransform::Create("View", canvas->GetTransform()));
    auto* scrollRect = view->GetSceneObject()->AddComponent<engine::ScrollRect>();
    // Stretched over its parent, the content is as wide as the viewport and leaves nothing to
    // scroll. The step is then the whole range.
    auto* content = engine::UiBuilder::Stretch(engine::RectTransform::Create("Content", view));
    scrollRect->content = content;
    auto* controller = view->GetSceneObject()->AddComponent<OnboardingController>();
    h.Step();
    EXPECT_EQ(controller->GetPageStep(), 1);
    controller->ScrollRight();
    EXPECT_EQ(controller->TargetNormalizedX(), 1);

    // With no ScrollRect on the object, a press and three frames must pass without harm and leave
    // the step at 1.
    auto* bare = h.Create("NoScroll")->AddComponent<OnboardingController>();
    bare->ScrollRight();
    h.Step(3);
    EXPECT_EQ(bare->GetPageStep(), 1);
}

TEST(OnboardingSmoothDamp, ApproachesWithoutOvershootAndLandsOnTheTarget) {
    for (float target : {1.0f, -0.5f}) {
        // SmoothDamp updates the velocity through its reference, so the same variable has to be
        // carried from frame to frame and start at zero for each target.
        float velocity = 0, x = 0, last = 0;
        int steps = 0;
        // Within the pager's snapping distance in under two seconds of frames.
        while (std::abs(x - target) >= OnboardingController::SnapDistance && steps < 120) {
            x = OnboardingController::SmoothDamp(x, target, velocity, 0.3f, 1.0f / 60);
            EXPECT_LE(std::abs(target - x), std::abs(target - last) + 1e-6f) << "never away";
            // The sign is flipped for a negative target so one bound serves both: on the way to
            // -0.5, an x of -0.3 is checked as 0.3 <= 0.5.
            EXPECT_LE(target > 0 ? x : -x, std::abs(target)) << "never past";
            last = x;
            ++steps;
        }
        EXPECT_LT(steps, 120);
    }
    // One long step would pass the target: it lands on it, the velocity gone.
    float velocity = 10;
    // Only 0.1 is left to go, but at speed 10 over half a second the step would carry x well past
    // 1.
    EXPECT_EQ(OnboardingController::SmoothDamp(0.9f, 1, velocity, 0.3f, 0.5f), 1);
    EXPECT_EQ(velocity, 0);
}

}  // namespace
}  // namespace shell::test
