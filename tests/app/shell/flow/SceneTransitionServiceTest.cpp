/*
 * Steps SceneTransitionService frame by frame through its phases, Covering, Loading, Revealing and
 * back to Idle, and checks what the overlay covers and which scenes are loaded on the way. The
 * effects leftWipe and bubbles belong to the service, and the tests read their durations from
 * there or write a seed into the bubbles material before a request. The service takes one request
 * at a time, so a test that makes several waits for IsTransitioning() to turn false in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/flow/TransitionOverlay.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/shell/flow/FlowScenes.h"

namespace shell::test {
namespace {

namespace N = SceneNames;
using Names = std::vector<std::string>;
using Phase = SceneTransitionService::Phase;

// Starts with the main menu and an additive tab scene loaded, so a transition has two scenes to
// replace. The main menu has therefore been built once before a test body runs.
class TransitionServiceTest : public FlowScenes {
protected:
    void SetUp() override {
        FlowScenes::SetUp();
        h.LoadScene(N::MainMenu);
        h.GetEngine().Scenes().LoadScene(N::LevelSelect, engine::LoadSceneMode::Additive);
    }
    SceneTransitionService& Service() { return SceneTransitionService::Instance(); }
    // Frames until the phase changes from `phase`; -1 when it does not within ten seconds.
    int FramesWhile(Phase phase) {
        // Gives 0 when the phase is already over. At 60 frames a second, 600 frames make the ten
        // seconds.
        int frames = 0;
        while (Service().CurrentPhase() == phase) {
            if (++frames > 600) return -1;
            h.Step();
        }
        return frames;
    }
    // Goes straight through the overlay pointer, so the tests call it after LoadScene has accepted
    // a request.
    [[nodiscard]] float Covered() { return Service().Overlay()->CoveredFraction(); }
};

TEST_F(TransitionServiceTest, CoversThenLoadsThenReveals) {
    SceneTransitionService& service = Service();
    ASSERT_TRUE(service.LoadScene(N::LevelPractice, service.leftWipe));
    TransitionOverlay* overlay = service.Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(service.CurrentPhase(), Phase::Covering);
    // Accepting a request covers nothing yet; the effect starts to move with the frames that
    // follow.
    EXPECT_EQ(Covered(), 0.0f);

    // Half the cover time: part of the screen is covered, from the left edge.
    h.StepSeconds(service.leftWipe.coverSeconds / 2);
    // Half of 0.35 s is 10.5 frames, which is no whole number, so the check takes a wide band
    // around one half.
    EXPECT_GT(Covered(), 0.3f);
    EXPECT_LT(Covered(), 0.7f);
    auto* wipe = overlay->GetSceneObject()->GetTransform()->Find("Wipe");
    ASSERT_NE(wipe, nullptr);
    // While covering, the left edge stays at anchor 0 and the covered part grows to the right.
    EXPECT_EQ(static_cast<engine::RectTransform*>(wipe)->AnchorMin().x, 0.0f);
    EXPECT_EQ(Loaded(), (Names{N::MainMenu, N::LevelSelect}));

    // The rest of the 0.35 s cover, at 60 frames a second.
    int coverFrames = FramesWhile(Phase::Covering);
    // The whole cover is 0.35 * 60 = 21 frames and about half of them have run, so 10 or 11 should
    // be left. The bounds allow a little rounding on both sides.
    EXPECT_GE(coverFrames, 9);
    EXPECT_LE(coverFrames, 13);
    EXPECT_EQ(Covered(), 1.0f);
    EXPECT_EQ(Loaded(), (Names{N::MainMenu, N::LevelSelect})) << "old scenes go only once covered";

    // FramesWhile gives -1 for a load that never ends, which also lies below 4. The phase check on
    // the next line tells the two apart.
    EXPECT_LE(FramesWhile(Phase::Loading), 4);
    EXPECT_EQ(service.CurrentPhase(), Phase::Revealing);
    EXPECT_EQ(Loaded(), Names{N::LevelPractice});
    // The new scene is already loaded here, so the cover must still be almost full or the swap
    // would be seen.
    EXPECT_GT(Covered(), 0.9f);

    h.StepSeconds(service.leftWipe.revealSeconds / 2);
    EXPECT_GT(Covered(), 0.3f);
    EXPECT_LT(Covered(), 0.7f);
    // The mirror of the covering check: now the right edge stays at anchor 1 while the left one
    // moves towards it.
    EXPECT_EQ(static_cast<engine::RectTransform*>(wipe)->AnchorMax().x, 1.0f)
        << "the wipe leaves to the right";

    int revealFrames = FramesWhile(Phase::Revealing);
    EXPECT_GE(revealFrames, 8);
    EXPECT_LE(revealFrames, 13);
    EXPECT_EQ(service.CurrentPhase(), Phase::Idle);
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(Covered(), 0.0f);
    // The count would be 2 if the scene had been loaded again during the reveal, which Loaded()
    // alone cannot show.
    EXPECT_EQ(builds[N::LevelPractice], 1);
}

TEST_F(TransitionServiceTest, RequestsDuringATransitionAreDroppedInEveryPhase) {
    SceneTransitionService& service = Service();
    ASSERT_TRUE(service.LoadScene(N::LevelPractice, service.leftWipe));
    // The same request twice in a row (a double press) loads once.
    EXPECT_FALSE(service.LoadScene(N::LevelPractice, service.leftWipe));
    // The phases are listed in the order the service passes through them. In another order,
    // StepUntil would wait for a phase that is already over.
    for (Phase phase : {Phase::Covering, Phase::Loading, Phase::Revealing}) {
        ASSERT_TRUE(h.StepUntil([&] { return service.CurrentPhase() == phase; }));
        EXPECT_FALSE(service.LoadScene(N::GameScreen, service.bubbles));
        // A dropped request must not redirect the running one, so the target stays the first
        // scene.
        EXPECT_EQ(service.TargetScene(), N::LevelPractice);
    }
    ASSERT_TRUE(h.StepUntil([&] { return !service.IsTransitioning(); }));
    // Extra frames after the end, so that a request that was queued instead of dropped would start
    // and change the results below.
    h.Step(5);
    EXPECT_EQ(Loaded(), Names{N::LevelPractice});
    EXPECT_EQ(builds[N::LevelPractice], 1);
    EXPECT_EQ(builds[N::GameScreen], 0);
    EXPECT_TRUE(h.Logs().Contains("[SceneTransition]"));

    // Once idle, the next request runs.
    EXPECT_TRUE(service.LoadScene(N::GameScreen, service.bubbles));
    ASSERT_TRUE(h.StepUntil([&] { return !service.IsTransitioning(); }));
    EXPECT_EQ(Loaded(), Names{N::GameScreen});
}

TEST_F(TransitionServiceTest, OutlivesSceneLoadsAndKeepsTheSeed) {
    SceneTransitionService* first = &Service();
    // 0.25 has an exact float value, so the test can compare it with plain equality after the
    // loads.
    first->bubbles.material->SetFloat(TransitionEffect::SeedProperty, 0.25f);
    ASSERT_TRUE(first->LoadScene(N::GameScreen, first->bubbles));
    ASSERT_TRUE(h.StepUntil([&] { return !first->IsTransitioning(); }));
    h.LoadScene(N::MainMenu);  // a direct load replaces everything but the service

    EXPECT_EQ(&Service(), first);
    // The service's object lives in the persistent scene, which single-mode loads leave alone.
    // That is why the pointer taken at the start is still valid here.
    EXPECT_EQ(first->GetSceneObject()->GetScene(), h.GetEngine().Scenes().PersistentScene());
    EXPECT_EQ(first->bubbles.material->GetFloat(TransitionEffect::SeedProperty), 0.25f);
}

TEST_F(TransitionServiceTest, TheBubblesFollowTheSeedOfEachTransition) {
    SceneTransitionService& service = Service();
    // Sets the seed before the request, copies the bubbles of the transition just started, and
    // then runs it to the end, since the next call's request would otherwise be dropped. The
    // checks inside are EXPECT ones because ASSERT cannot be used in a function that returns a
    // value.
    auto layoutFor = [&](float seed) {
        service.bubbles.material->SetFloat(TransitionEffect::SeedProperty, seed);
        EXPECT_TRUE(service.LoadScene(N::GameScreen, service.bubbles));
        std::vector<TransitionOverlay::Bubble> bubbles = service.Overlay()->Bubbles();
        EXPECT_TRUE(h.StepUntil([&] { return !service.IsTransitioning(); }));
        return bubbles;
    };
    // Exact float comparison is intended: the same seed must give the same layout, not a similar
    // one. Sizes are compared first so that b[i] exists for each index of a.
    auto same = [](const std::vector<TransitionOverlay::Bubble>& a,
                   const std::vector<TransitionOverlay::Bubble>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].centre != b[i].centre || a[i].delay != b[i].delay) return false;
        return true;
    };
    auto first = layoutFor(0.0f);
    auto second = layoutFor(1.0f);
    auto again = layoutFor(0.0f);
    // Two empty layouts would count as the same, so the comparisons mean something only when there
    // are bubbles.
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(same(first, second));
    EXPECT_TRUE(same(first, again));
}

TEST_F(TransitionServiceTest, BubblesCoverTheWholeScreenWhenCovered) {
    struct Size {
        int width, height;
    };
    // Portrait, landscape, a tall phone and a square, each with three seeds, make 12 transitions.
    // Both ends of the seed range used here, 0 and 1, are included.
    for (Size size : {Size{720, 1280}, Size{1280, 720}, Size{1080, 2400}, Size{333, 333}})
        for (float seed : {0.0f, 0.37f, 1.0f}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " seed " +
                         std::to_string(seed));
            engine::Screen::SetSize(size.width, size.height);
            SceneTransitionService& service = Service();
            service.bubbles.material->SetFloat(TransitionEffect::SeedProperty, seed);
            ASSERT_TRUE(service.LoadScene(N::LevelPractice, service.bubbles));
            h.StepSeconds(service.bubbles.coverSeconds / 2);
            float halfWay = Covered();
            EXPECT_GT(halfWay, 0.05f);
            EXPECT_LT(halfWay, 1.0f);
            ASSERT_TRUE(h.StepUntil([&] { return service.CurrentPhase() == Phase::Loading; }));
            // Exactly 1, not nearly: loading may begin only when nothing of the old scene can be
            // seen.
            EXPECT_EQ(Covered(), 1.0f);
            ASSERT_TRUE(h.StepUntil([&] { return !service.IsTransitioning(); }));
            EXPECT_EQ(Covered(), 0.0f);
        }
}

TEST_F(TransitionServiceTest, RunsWhileTheGameIsPaused) {
    // With a time scale of 0, scaled time stands still, so a transition that counted it would
    // never leave Covering.
    engine::Time::SetTimeScale(0);
    SceneTransitionService& service = Service();
    ASSERT_TRUE(service.LoadScene(N::MainMenu, service.leftWipe));
    // The limit of 120 frames is two seconds at 60 frames a second.
    EXPECT_TRUE(h.StepUntil([&] { return !service.IsTransitioning(); }, 120));
    EXPECT_EQ(Loaded(), Names{N::MainMenu});
    // One build comes from SetUp and one from this transition: loading a scene that is already
    // open builds it afresh.
    EXPECT_EQ(builds[N::MainMenu], 2);
}

TEST_F(TransitionServiceTest, TheOverlayDrawsAboveEverythingAndTakesNoPointer) {
    SceneTransitionService& service = Service();
    ASSERT_TRUE(service.LoadScene(N::LevelPractice, service.bubbles));
    h.StepSeconds(service.bubbles.coverSeconds);
    TransitionOverlay* overlay = service.Overlay();
    EXPECT_EQ(overlay->GetCanvas()->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(overlay->GetCanvas()->sortingOrder, TransitionOverlay::SortingOrder);
    auto images = overlay->GetSceneObject()->GetComponentsInChildren<engine::Image>(true);
    // With no images the loop below would pass without checking anything.
    ASSERT_FALSE(images.empty());
    for (engine::Image* image : images) EXPECT_FALSE(image->raycastTarget);
}

}  // namespace
}  // namespace shell::test
