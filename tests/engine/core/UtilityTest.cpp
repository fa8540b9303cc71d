/*
 * Checks small engine services: events, random ranges, input state, fixed steps and frame hooks.
 * The Event and Random tests call the code directly; the others go through a Harness, where
 * injected input and added hooks take effect as Step runs frames. Several tests change a list of
 * handlers or hooks from within a running one, then check what that pass and the next one called.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Event, TokensUnsubscribeAndRemovalDuringRaiseIsSafe) {
    Event<int> e;
    std::vector<int> seen;
    // Declared ahead of the first handler, which captures it by reference and so sees the token
    // assigned further down.
    Subscription second;
    e.Subscribe([&](int v) {
        seen.push_back(v);
        // In the first raise this drops the second handler before its turn, so 10 is never seen.
        // In later raises the token is already gone, and removing it again must do no harm.
        e.Unsubscribe(second);  // removes a later handler mid-raise
    });
    second = e.Subscribe([&](int v) { seen.push_back(v * 10); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.Count(), 1u);
    {
        // Leaving the block unsubscribes: 3 is seen as 3 and -3, while 4 is seen once.
        ScopedSubscription<int> scoped(e, [&](int v) { seen.push_back(-v); });
        e.Invoke(3);
    }
    e.Invoke(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, -3, 4}));
}

TEST(Random, IntRangeExcludesMaxFloatRangeIncludesEnds) {
    // A fixed seed makes each run draw the same numbers, so the check that 0 turned up cannot fail
    // by chance.
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        float f = Random::Range(1.0f, 1.5f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawMin);
    // Equal ends return that value, although an integer range otherwise excludes its maximum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    Random::InitState(42);
    int a = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a) << "seeding repeats the sequence";
}

TEST(Input, DownAndUpLastOneFrameHeldInBetween) {
    Harness h;
    h.PointerDown({10, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "injected input waits for the next frame";
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    h.PointerMove({30, 40});
    h.Step();
    // The down edge belonged to the previous frame; only the held state carries over while the
    // pointer moves.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
    h.PointerUp({30, 40});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    h.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons read as up";

    Input::InjectText("h");
    Input::InjectText("é");
    h.Step();
    // Texts injected before the same frame are joined in the order they came.
    EXPECT_EQ(Input::InputString(), "hé");
    h.Step();
    EXPECT_EQ(Input::InputString(), "") << "typed text lasts one frame";

    Input::InjectTouch(3, TouchPhase::Began, {5, 5});
    h.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // GetTouch takes a position in the list, not the touch's id: the touch with id 3 is at 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::InjectTouch(3, TouchPhase::Ended, {6, 5});
    h.Step();
    // An ended touch stays listed for one frame so that its Ended phase can be read, and is gone
    // in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    h.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Time, FixedStepsFollowScaledTime) {
    Harness h;
    class Stepper : public Component {
    public:
        int fixed = 0;
        float seenDelta = 0;
        void FixedUpdate() override {
            ++fixed;
            // Within a fixed step DeltaTime reads the fixed 0.02 s, not the frame's 1/60 s.
            seenDelta = Time::DeltaTime();
        }
    };
    auto* s = h.Create("s")->AddComponent<Stepper>();
    h.Step(60);  // one second: 50 fixed steps of 0.02 s
    EXPECT_EQ(s->fixed, 50);
    EXPECT_FLOAT_EQ(s->seenDelta, 0.02f);
    Time::SetTimeScale(0.5f);
    h.Step(60);
    // 60 frames at half speed are 0.5 s of scaled time, or 25 more steps: 50 + 25 = 75. Scaled
    // time is then 1 + 0.5 s, real time 2 s.
    EXPECT_EQ(s->fixed, 75);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.5, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-6);
}

TEST(Event, AThrowingHandlerLeavesTheListSound) {
    Event<> e;
    int calls = 0;
    Subscription gone = e.Subscribe([&] { ++calls; });
    e.Subscribe([&] {
        e.Unsubscribe(gone);
        throw std::runtime_error("handler failed");
    });
    // The first handler counts once, then the second removes it and throws. The exception leaves
    // Invoke, yet the removal must still hold, so one handler remains and throws again in the next
    // raise.
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_EQ(e.Count(), 1u);
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, 1) << "the unsubscribed handler is gone after the failed raise";
}

TEST(EngineHooks, AddingAndRemovingHooksWhileAPhaseRunsIsSafe) {
    Harness h;
    std::vector<std::string> ran;
    int late = -1;
    int second = 0;
    h.GetEngine().AddHook(FramePhase::Render, [&] {
        ran.push_back("first");
        // Takes out a hook of the phase now running, before its turn comes. The call repeats in
        // the next frame, when that hook is already gone.
        h.GetEngine().RemoveHook(second);
        // late stays negative until the hook has been added, so later frames do not add another.
        if (late < 0)
            late = h.GetEngine().AddHook(FramePhase::Input, [&] { ran.push_back("input"); }, -5);
    });
    second = h.GetEngine().AddHook(FramePhase::Render, [&] { ran.push_back("second"); }, 1);
    h.GetEngine().AddHook(FramePhase::Render, [&] { ran.push_back("third"); }, 2);
    h.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    h.Step();
    // The input hook was added during the first frame's Render, after Input had passed, so it
    // first runs in the second frame, ahead of the Render hooks.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "input", "first", "third"}));
}
