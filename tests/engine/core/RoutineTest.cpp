/*
 * Checks how coroutine routines start, wait, nest, stop and fail when a component owns them. The
 * tests pass a routine to StartRoutine on a Host, step the Harness and compare frame numbers or
 * counts that the routine wrote through pointers to the test's locals. The stretch up to the first
 * wait runs inside StartRoutine; after that a routine moves on only as frames are stepped. That
 * makes it possible to check a wait to the exact frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Adds nothing to Component; it only gives the routines an owner.
class Host : public Component {};

// Notes the frame on both sides of the wait. The coroutine keeps just the pointer, so the vector
// has to outlive it.
Routine WaitHalfSecond(std::vector<uint64_t>* frames) {
    frames->push_back(Time::FrameCount());
    co_await WaitForSeconds(0.5f);
    frames->push_back(Time::FrameCount());
}

TEST(Routine, RunsAtOnceToFirstWaitAndResumesOnTheRightFrame) {
    Harness h;  // 60 frames a second
    Host* host = h.Create("host")->AddComponent<Host>();
    h.Step(10);
    std::vector<uint64_t> frames;
    host->StartRoutine(WaitHalfSecond(&frames));
    ASSERT_EQ(frames.size(), 1u) << "starting a routine runs it up to its first wait";
    EXPECT_EQ(frames[0], 10u);
    h.Step(29);
    EXPECT_EQ(frames.size(), 1u);
    h.Step(1);
    ASSERT_EQ(frames.size(), 2u);
    // 0.5 s is 30 frames, so a wait begun on frame 10 ends on frame 40; after 29 steps it was
    // still pending.
    EXPECT_EQ(frames[1], 40u);
}

Routine Waits(std::vector<std::string>* log, bool* flag) {
    co_await NextFrame();
    log->push_back("next " + std::to_string(Time::FrameCount()));
    // The lambda copies the pointer, not the bool, so every check reads the test's current flag.
    co_await WaitUntil([flag] { return *flag; });
    log->push_back("until " + std::to_string(Time::FrameCount()));
    co_await EndOfFrame();
    log->push_back("end " + std::to_string(Time::FrameCount()));
    co_await WaitForSecondsRealtime(0.1f);
    log->push_back("real " + std::to_string(Time::FrameCount()));
}

TEST(Routine, EachWaitKindResumesWhenItsConditionHolds) {
    Harness h;
    Host* host = h.Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    bool flag = false;
    host->StartRoutine(Waits(&log, &flag));
    h.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"next 1"}));
    flag = true;
    h.Step(1);
    // The flag was set between frames 3 and 4, so the condition holds on frame 4. The end-of-frame
    // wait begun there finishes in that same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"next 1", "until 4", "end 4"}));
    Time::SetTimeScale(0);  // real-time waits ignore the time scale
    h.Step(6);
    // 0.1 s of real time is 6 frames, from 4 to 10, though scaled time stands still.
    EXPECT_EQ(log.back(), "real 10");
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await WaitForSeconds(0.1f);
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    // The child runs inline to its own first wait, so "child start" is logged before StartRoutine
    // returns. The parent goes on in the frame the child ends, without waiting for another.
    co_await Child(log);
    log->push_back("parent after child");
}

// Does the same as Parent but also logs the frame, which shows that no frame is lost between the
// child's end and the parent.
Routine Recorder(std::vector<std::string>* log) {
    co_await Child(log);
    log->push_back("parent after child at " + std::to_string(Time::FrameCount()));
}

TEST(Routine, AwaitingAnotherRoutineCarriesOnInTheFrameItEnds) {
    Harness h;
    Host* host = h.Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"child start"}));
    // 0.2 s is 12 frames, enough for the child's 6 and the reason the next routine starts on frame
    // 12.
    h.StepSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));

    log.clear();
    host->StartRoutine(Recorder(&log));  // frame 12: the child's 0.1 s ends at frame 18
    h.Step(6);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child at 18"}));
}

Routine Forever(int* ticks) {
    for (;;) {
        // Counts before waiting, so starting the routine already gives 1 and n further frames give
        // n + 1.
        ++*ticks;
        co_await NextFrame();
    }
}

TEST(Routine, StopByHandleStopAllAndDeactivationEndRoutines) {
    Harness h;
    SceneObject* o = h.Create("host");
    Host* host = o->AddComponent<Host>();
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(Forever(&a));
    RoutineHandle hb = host->StartRoutine(Forever(&b));
    h.Step(2);
    host->StopRoutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(hb.IsRunning());
    h.Step(2);
    // a has 1 from the start and 2 from the frames before it was stopped. b ran through all four
    // frames, giving 1 + 4 = 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);

    o->SetActive(false);
    EXPECT_FALSE(hb.IsRunning());
    o->SetActive(true);
    h.Step(2);
    EXPECT_EQ(b, 5) << "a deactivated object's routines do not come back";

    host->StartRoutine(Forever(&a));
    host->SetEnabled(false);  // disabling the component alone keeps its routines
    h.Step(1);
    // a stood at 3; the new start makes it 4 and the step with the component disabled makes it 5.
    EXPECT_EQ(a, 5);
    host->StopAllRoutines();
    h.Step(1);
    EXPECT_EQ(a, 5);
}

TEST(Routine, DestroyEndsRoutinesAndInactiveObjectsCannotStartOne) {
    Harness h;
    SceneObject* o = h.Create("host");
    Host* host = o->AddComponent<Host>();
    int n = 0;
    RoutineHandle r = host->StartRoutine(Forever(&n));
    Engine::Destroy(o);
    EXPECT_FALSE(r.IsRunning());
    h.Step(3);
    // Only the tick from the start itself: the routine ended with its object, so the three frames
    // add nothing.
    EXPECT_EQ(n, 1);

    SceneObject* off = h.Create("off");
    Host* offHost = off->AddComponent<Host>();
    off->SetActive(false);
    // The refused start hands back a handle that is not valid, and a warning is logged.
    EXPECT_FALSE(offHost->StartRoutine(Forever(&n)).IsValid());
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "inactive"));
}

Routine Throws(int* reached) {
    co_await NextFrame();
    throw std::runtime_error("routine failure");
    ++*reached;  // never
}

Routine StopsItself(Host* host, int* after) {
    co_await NextFrame();
    // This stops the very routine that is running. Its coroutine cannot be torn down
    // mid-execution, so it carries on to its next wait and is never resumed: after ends at 1, not
    // 2.
    host->StopAllRoutines();
    ++*after;  // runs to the next wait, then ends
    co_await NextFrame();
    ++*after;
}

TEST(Routine, AnExceptionEndsOnlyItsRoutineAndSelfStopIsSafe) {
    Harness h;
    Host* host = h.Create("host")->AddComponent<Host>();
    int reached = 0, ticks = 0, after = 0;
    host->StartRoutine(Throws(&reached));
    RoutineHandle other = host->StartRoutine(Forever(&ticks));
    h.Step(2);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "routine failure"));
    EXPECT_TRUE(other.IsRunning());
    EXPECT_EQ(reached, 0);

    host->StartRoutine(StopsItself(host, &after));
    h.Step(3);
    EXPECT_EQ(after, 1);
    // The stop also reached the other routine on the same host, which had survived the exception.
    EXPECT_FALSE(other.IsRunning());
}

TEST(Routine, InvokeCallsAfterScaledSeconds) {
    Harness h;
    Host* host = h.Create("host")->AddComponent<Host>();
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.25f);
    // 0.25 s is 15 frames, so 14 frames leave the call pending and the next one makes it.
    h.Step(14);
    EXPECT_EQ(calls, 0);
    h.Step(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
