#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransition.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "tests/app/shell/flow/FlowScenes.h"

namespace shell::test {
namespace {

namespace N = SceneNames;
using Names = std::vector<std::string>;

// Must match the logged text, since the tests both search for it and count it.
constexpr const char* TimeoutWarning =
    "[SceneTransition] Timed out waiting for 'SceneOut'. Loading anyway.";

// "Outro" plays the 0.5 s "SceneOut" state.
std::shared_ptr<engine::AnimatorController> CoverController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Shown", 1, true);
    controller->AddState(SceneTransition::SceneOutState, 0.5f);
    // The link that lets LoadNextScene reach "SceneOut"; without it the load would end in the
    // timeout, as in the "no trigger" case below.
    controller->AddAnyStateTrigger(SceneTransition::OutroTrigger, SceneTransition::SceneOutState);
    return controller;
}

class SceneTransitionTest : public FlowScenes {
protected:
    // A "LandingScreen" whose cover plays `controller` (no animator when null).
    SceneTransition* Open(std::shared_ptr<engine::AnimatorController> controller,
                          bool playOnStart = false) {
        // Replaces the previous scene along with its cover, so a test can call Open again in a
        // loop.
        h.LoadScene(N::LandingScreen);
        engine::SceneObject* object = h.Create("Cover");
        if (controller) {
            animator = object->AddComponent<engine::Animator>();
            animator->controller = std::move(controller);
        }
        auto* cover = object->AddComponent<SceneTransition>();
        cover->transition = animator;
        // The fields are filled in before the caller's next Step, the frame after which the intro
        // test looks for the trigger.
        cover->playOnStart = playOnStart;
        return cover;
    }
    // Open sets this only when it gets a controller and otherwise leaves the old value, which it
    // then hands to the new cover. Reset it before opening a cover without an animator.
    engine::Animator* animator = nullptr;
};

TEST_F(SceneTransitionTest, LoadsOnceTheOutroHasPlayedThrough) {
    SceneTransition* cover = Open(CoverController());
    h.Step();
    cover->LoadNextScene(N::MainMenu);
    // 0.4 s is short of the 0.5 s outro, and the 0.2 s added below brings it to 0.6 s, just past
    // the end.
    h.StepSeconds(0.4);
    EXPECT_EQ(Loaded(), Names{N::LandingScreen});
    h.StepSeconds(0.2);
    EXPECT_EQ(Loaded(), Names{N::MainMenu});
    EXPECT_FALSE(h.Logs().Contains(TimeoutWarning));
}

TEST_F(SceneTransitionTest, LoadsOnTheFirstPollWhenTheStateIsAlreadyThrough) {
    SceneTransition* cover = Open(CoverController());
    h.Step();
    // Puts the state at normalized time 1, its end, so the poll has no playing left to wait for.
    animator->Play(SceneTransition::SceneOutState, 0, 1.0f);
    cover->LoadNextScene(N::MainMenu);
    EXPECT_EQ(Loaded(), Names{N::LandingScreen}) << "the first poll is a frame later";
    h.Step();
    EXPECT_EQ(Loaded(), Names{N::MainMenu});
}

// Three ways to miss "SceneOut": the trigger leads to a different state, the state exists but no
// trigger leads to it, or there is no animator at all. They must all end in the same timeout.
TEST_F(SceneTransitionTest, AnAnimatorThatNeverGetsThereLoadsAfterFifteenSeconds) {
    auto otherState = std::make_shared<engine::AnimatorController>();
    otherState->AddState("Shown", 1, true);
    otherState->AddState("Leaving", 0.5f);
    otherState->AddAnyStateTrigger(SceneTransition::OutroTrigger, "Leaving");
    auto noTrigger = std::make_shared<engine::AnimatorController>();
    noTrigger->AddState("Shown", 1, true);
    noTrigger->AddState(SceneTransition::SceneOutState, 0.5f);

    struct Case {
        const char* what;
        std::shared_ptr<engine::AnimatorController> controller;
    };
    for (const Case& c : {Case{"another state", otherState}, Case{"no trigger", noTrigger},
                          Case{"no animator", nullptr}}) {
        SCOPED_TRACE(c.what);
        // Needed for the "no animator" case, which would otherwise be given the pointer from the
        // round before, whose object is gone.
        animator = nullptr;
        h.Logs().Clear();
        SceneTransition* cover = Open(c.controller);
        h.Step();
        cover->LoadNextScene(N::MainMenu);
        // 14.9 s lies just under the fifteen-second limit; with the next 0.2 s the total is 15.1
        // s.
        h.StepSeconds(14.9);
        EXPECT_EQ(Loaded(), Names{N::LandingScreen});
        EXPECT_FALSE(h.Logs().Contains(TimeoutWarning));
        h.StepSeconds(0.2);
        EXPECT_EQ(Loaded(), Names{N::MainMenu});
        // Exactly one warning per round, which works because the logs are cleared at the top of
        // the loop.
        EXPECT_EQ(h.Logs().Count(TimeoutWarning), 1);
    }
}

TEST_F(SceneTransitionTest, PlaysTheIntroWhenAskedAtStart) {
    for (bool playOnStart : {true, false}) {
        SCOPED_TRACE(playOnStart);
        // No transition uses "Intro" here, so a set trigger stays visible.
        Open(CoverController(), playOnStart);
        h.Step();
        // Checks both directions: the trigger is set when asked for and stays unset when not.
        EXPECT_EQ(animator->IsTriggerSet(SceneTransition::IntroTrigger), playOnStart);
    }
}

TEST_F(SceneTransitionTest, ALoadInProgressEndsWithItsScene) {
    SceneTransition* cover = Open(CoverController());
    h.Step();
    cover->LoadNextScene(N::MainMenu);
    h.LoadScene(N::Quiz);
    // Longer than both the 0.5 s outro and the 15 s timeout, so neither could still bring up the
    // main menu later.
    h.StepSeconds(16);
    EXPECT_EQ(Loaded(), Names{N::Quiz});
    // Also rules out a main menu that was loaded and then replaced.
    EXPECT_EQ(builds[N::MainMenu], 0);
}

}  // namespace
}  // namespace shell::test
