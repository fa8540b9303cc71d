/*
 * Checks what SceneFlow::Load leaves loaded for the different load ways, whether a transition is
 * running right after the call, and that an unknown name is refused. A test sets up the starting
 * scenes with Open, makes the request, runs frames with Settle or Step, and then compares
 * Loaded(), where load order counts. Wipe and bubble requests run through the shared
 * SceneTransitionService, so one request has to finish before the next is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "tests/app/shell/flow/FlowScenes.h"

namespace shell::test {
namespace {

namespace N = SceneNames;
using Names = std::vector<std::string>;

class SceneFlowTest : public FlowScenes {
protected:
    // Loads `scenes`: the first one in single mode, the rest beside it.
    void Open(const Names& scenes) {
        // Single mode also clears what the previous table row or loop round left loaded, so the
        // cases do not depend on their order.
        h.LoadScene(scenes.front());
        for (size_t i = 1; i < scenes.size(); ++i)
            h.GetEngine().Scenes().LoadScene(scenes[i], engine::LoadSceneMode::Additive);
        ASSERT_EQ(Loaded(), scenes);
    }
    // Steps until no load or transition is in progress.
    void Settle() {
        ASSERT_TRUE(
            h.StepUntil([] { return !SceneTransitionService::Instance().IsTransitioning(); }));
        // A background load is not a transition, so the wait above has nothing to wait for. These
        // two frames let it finish; BackgroundLoadFinishesOnALaterFrame shows that it needs one.
        h.Step(2);
    }
};

TEST_F(SceneFlowTest, EachWayLoadsItsSceneAndReplacesOrKeepsTheOthers) {
    struct Case {
        Names before;
        const char* scene;
        SceneLoadWay way;
        // Expected IsTransitioning() straight after Load: true in the wipe and bubble rows, false
        // in the direct, additive and background ones.
        bool behindTransition;
        Names after;
    };
    const Case cases[] = {
        {{N::Intro}, N::LandingScreen, SceneLoadWay::Direct, false, {N::LandingScreen}},
        {{N::LandingScreen}, N::Onboarding, SceneLoadWay::Bubbles, true, {N::Onboarding}},
        {{N::LandingScreen}, N::MainMenu, SceneLoadWay::LeftWipe, true, {N::MainMenu}},
        {{N::MainMenu},
         N::LevelSelect,
         SceneLoadWay::Additive,
         false,
         {N::MainMenu, N::LevelSelect}},
        {{N::MainMenu, N::Dictionary},
         N::Stories,
         SceneLoadWay::Additive,
         false,
         {N::MainMenu, N::Dictionary, N::Stories}},
        // Single-mode loads of every kind take the main menu's tab scenes with it.
        {{N::MainMenu, N::LevelSelect},
         N::LevelPractice,
         SceneLoadWay::LeftWipe,
         true,
         {N::LevelPractice}},
        {{N::MainMenu, N::Quiz}, N::StoryPlayer, SceneLoadWay::LeftWipe, true, {N::StoryPlayer}},
        {{N::LevelPractice}, N::GameScreen, SceneLoadWay::Bubbles, true, {N::GameScreen}},
        {{N::MainMenu, N::Stories},
         N::GameScreen,
         SceneLoadWay::Background,
         false,
         {N::GameScreen}},
        {{N::GameScreen}, N::MainMenu, SceneLoadWay::Direct, false, {N::MainMenu}},
        {{N::GameScreen}, N::LevelPractice, SceneLoadWay::Direct, false, {N::LevelPractice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " way " + std::to_string(static_cast<int>(c.way)));
        Open(c.before);
        EXPECT_TRUE(SceneFlow::Load(c.scene, c.way));
        // Has to come before Settle, which runs the transition to its end.
        EXPECT_EQ(SceneTransitionService::Instance().IsTransitioning(), c.behindTransition);
        Settle();
        EXPECT_EQ(Loaded(), c.after);
    }
}

TEST_F(SceneFlowTest, BackgroundLoadFinishesOnALaterFrame) {
    Open({N::MainMenu});
    ASSERT_TRUE(SceneFlow::Load(N::GameScreen, SceneLoadWay::Background));
    // The request was accepted, yet the old scene stays until a frame has run.
    EXPECT_EQ(Loaded(), Names{N::MainMenu});
    h.Step();
    EXPECT_EQ(Loaded(), Names{N::GameScreen});
}

TEST_F(SceneFlowTest, AnUnknownSceneIsReportedAndChangesNothing) {
    for (SceneLoadWay way : {SceneLoadWay::Direct, SceneLoadWay::Additive, SceneLoadWay::Background,
                             SceneLoadWay::LeftWipe, SceneLoadWay::Bubbles}) {
        SCOPED_TRACE(static_cast<int>(way));
        Open({N::MainMenu});
        // Without this, the error logged for the previous way would satisfy the check below.
        h.Logs().Clear();
        EXPECT_FALSE(SceneFlow::Load("Nowhere", way));
        EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Scene 'Nowhere'"));
        EXPECT_FALSE(SceneTransitionService::Instance().IsTransitioning());
        // A load that was wrongly put off to a later frame gets time to show up before the scenes
        // are compared.
        h.Step(3);
        EXPECT_EQ(Loaded(), Names{N::MainMenu});
    }
    // The service was never left covering: the next request goes through.
    EXPECT_TRUE(SceneFlow::Load(N::LevelPractice, SceneLoadWay::LeftWipe));
    Settle();
    EXPECT_EQ(Loaded(), Names{N::LevelPractice});
}

}  // namespace
}  // namespace shell::test
