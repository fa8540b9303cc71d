/*
 * Checks when the steps of a Sequence run, by stepping the harness through whole frames and
 * recording frame numbers, times and positions from callbacks. Sequences are built with a chain of
 * calls and then move only when the engine updates tweens, after Update and before LateUpdate.
 * Most expected frames come from the default 60 frames a second, so 0.5 s is 30 steps. Callbacks
 * capture locals by reference, so those locals must outlive the steps that run them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

TEST(Sequence, IntervalCallbackAndMoveLoseNoTimeAtTheirBoundaries) {
    struct Case {
        int fps;
        uint64_t callbackFrame, endFrame;
    };
    // At 1/7 s a frame the 0.5 s mark is crossed in frame 4 (0.571 s) and 0.7 s in frame 5 (0.714
    // s).
    for (Case c : {Case{60, 30, 42}, Case{7, 4, 5}}) {
        SCOPED_TRACE(c.fps);
        Harness h(c.fps);
        Transform* ball = h.Create("ball")->GetTransform();
        uint64_t calledOn = 0, completedOn = 0;
        double calledAt = 0;
        auto seq = Sequence::Create();
        seq->AppendInterval(0.5f)
            .AppendCallback([&] {
                calledOn = Time::FrameCount();
                calledAt = Time::TimeSinceStart();
            })
            .Append(Tweens::MoveX(ball, 1, 0.2f)->SetEase(Ease::Linear))
            .OnComplete([&] { completedOn = Time::FrameCount(); });

        // Stops one frame short, so the next single step pins the callback to its exact frame.
        h.Step(int(c.callbackFrame) - 1);
        EXPECT_EQ(calledOn, 0u);
        h.Step();
        EXPECT_EQ(calledOn, c.callbackFrame);
        EXPECT_GE(calledAt + 1e-6, 0.5);
        EXPECT_LT(calledAt - h.FrameStep(), 0.5) << "the frame that crosses 0.5 s runs it";
        // The time past 0.5 s in that frame already moves the ball.
        EXPECT_NEAR(ball->Position().x, (calledAt - 0.5) / 0.2, 1e-4);

        // At 7 frames a second this is 5 - 4 - 1 = 0 steps, as the move ends in the very next
        // frame.
        h.Step(int(c.endFrame - c.callbackFrame) - 1);
        EXPECT_LT(ball->Position().x, 1.0f);
        EXPECT_TRUE(seq->IsPlaying());
        h.Step();
        EXPECT_EQ(ball->Position().x, 1.0f) << "the move ends exactly on its end value";
        EXPECT_EQ(completedOn, c.endFrame);
        EXPECT_TRUE(seq->IsComplete());
    }
}

// Builds a callback-only sequence from its Update, and notes the frame phases around it.
class Builder : public Component {
public:
    // Borrowed, and read by LateUpdate without a null check, so it must be set before the first
    // frame.
    std::vector<std::string>* journal = nullptr;
    bool build = false;

protected:
    void Update() override {
        if (!build) return;
        // Cleared first, so one request builds one sequence.
        build = false;
        auto seq = Sequence::Create();
        // Copies the journal pointer and not "this", so the callback does not depend on the
        // component.
        seq->AppendCallback([j = journal] { j->push_back("callback"); });
        journal->push_back("built");
    }
    void LateUpdate() override {
        // Stays silent until something has been noted, which keeps the frame before the build out
        // of the journal.
        if (!journal->empty()) journal->push_back("late");
    }
};

TEST(Sequence, CallbacksAtTimeZeroRunOnTheNextTweenUpdateNotInsideTheBuild) {
    Harness h;
    int runs = 0;
    auto seq = Sequence::Create();
    // Appending to an empty sequence and inserting at 0 both land on time zero, so one step runs
    // both.
    seq->AppendCallback([&] { ++runs; }).InsertCallback(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0) << "building never runs a callback";
    EXPECT_TRUE(seq->IsPlaying());
    h.Step();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(seq->IsComplete());

    // Built during Update, it runs in the same frame's tween phase, before LateUpdate.
    std::vector<std::string> journal;
    auto* b = h.Create("builder")->AddComponent<Builder>();
    b->journal = &journal;
    h.Step();
    b->build = true;
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "callback", "late"}));
}

// Builds a 0.5 s interval and callback from its Update on a chosen frame.
class TimedBuilder : public Component {
public:
    uint64_t buildOnFrame = 0;
    double builtAt = 0, calledAt = 0;

protected:
    void Update() override {
        if (Time::FrameCount() != buildOnFrame) return;
        builtAt = Time::TimeSinceStart();
        auto seq = Sequence::Create();
        // Captures "this", so the component has to live until the callback has run.
        seq->AppendInterval(0.5f).AppendCallback([this] { calledAt = Time::TimeSinceStart(); });
    }
};

TEST(Sequence, TimeCountsFromTheFrameThatBuiltIt) {
    Harness h;
    auto* b = h.Create("builder")->AddComponent<TimedBuilder>();
    b->buildOnFrame = 10;
    // Built on frame 10 and due 30 frames later, so 60 frames leave room to spare.
    h.Step(60);
    EXPECT_NEAR(b->calledAt - b->builtAt, 0.5, 1e-5);
}

TEST(Sequence, JoinRunsBesideTheStepBeforeIt) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    auto seq = Sequence::Create();
    seq->Append(Tweens::MoveX(t, 2, 1)->SetEase(Ease::Linear))
        .Join(Tweens::MoveY(t, 4, 1)->SetEase(Ease::Linear))
        .Append(Tweens::Scale(t, 3, 0.5f));
    // Half of the first second: x is half of 2 and y half of 4, so both moves run together. The
    // scale is appended after them and has not begun.
    h.Step(30);
    EXPECT_NEAR(t->Position().x, 1, 1e-4);
    EXPECT_NEAR(t->Position().y, 2, 1e-4);
    EXPECT_EQ(t->LocalScale(), Vec3::One());
    h.Step(30);
    EXPECT_EQ(t->Position(), Vec3(2, 4, 0));
    h.Step(30);
    EXPECT_EQ(t->LocalScale(), Vec3(3, 3, 3));
    EXPECT_TRUE(seq->IsComplete());
}

TEST(Sequence, ANestedSequenceKeepsItsOwnTimeline) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    std::vector<uint64_t> frames;
    auto inner = Sequence::Create();
    inner->AppendInterval(0.25f).AppendCallback([&] { frames.push_back(Time::FrameCount()); });
    inner->Append(Tweens::MoveX(t, 1, 0.25f));
    auto outer = Sequence::Create();
    outer->AppendInterval(0.5f).Append(inner).AppendCallback(
        [&] { frames.push_back(Time::FrameCount()); });
    h.Step(2);
    // Appending the inner sequence hands its updates to the outer one; if it also ran by itself,
    // its time would advance twice.
    EXPECT_EQ(Tweens::ActiveCount(), 1u) << "only the outer sequence runs by itself";
    h.Step(58);
    // The inner callback falls at 0.5 + 0.25 = 0.75 s, frame 45. The inner sequence lasts 0.5 s in
    // all, so the outer callback comes at 1 s, frame 60.
    EXPECT_EQ(frames, (std::vector<uint64_t>{45, 60}));
    EXPECT_EQ(t->Position().x, 1.0f);
    EXPECT_TRUE(inner->IsComplete());
}

TEST(Sequence, InsertAndPrependPlaceStepsOnTheTimeline) {
    Harness h;
    std::vector<uint64_t> frames;
    auto note = [&] { frames.push_back(Time::FrameCount()); };
    auto seq = Sequence::Create();
    seq->InsertCallback(0.25f, note)
        .AppendCallback(note)
        .AppendInterval(0.25f)
        .AppendCallback(note);
    // Before this call the callbacks stand at 0.25, 0.25 and 0.5 s, since the inserted one already
    // stretches the sequence to 0.25. Prepending moves them all to 0.75, 0.75 and 1 s: frames 45,
    // 45 and 60.
    seq->PrependInterval(0.5f);
    h.Step(60);
    EXPECT_EQ(frames, (std::vector<uint64_t>{45, 45, 60}));
}

TEST(Sequence, SameInstantOrderIsEndingStepThenCallbackThenStartingStep) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    float seenByCallback = -1;
    auto seq = Sequence::Create();
    // One big frame crosses every boundary at once.
    seq->Append(Tweens::MoveX(t, 5, 0.1f))
        .AppendCallback([&] {
            seenByCallback = t->Position().x;
            // Changes the position between the two moves. The relative move must read its start
            // only now, to reach 10 + 1 = 11; a start read while building would ignore this value.
            t->SetPosition({10, 0, 0});
        })
        .Append(Tweens::MoveX(t, 1, 0.1f)->SetRelative());
    // A single tick of 0.3 s passes the whole 0.2 s sequence, so only the order of the steps
    // decides the result.
    h.GetEngine().Tick(0.3);
    EXPECT_EQ(seenByCallback, 5.0f) << "the first move is shown at its end before the callback";
    EXPECT_EQ(t->Position().x, 11.0f) << "the next move starts from what the callback left";
}

TEST(Sequence, RestartLoopsRewindTweensAndRunCallbacksAgain) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    int calls = 0, completions = 0;
    auto seq = Sequence::Create();
    seq->AppendCallback([&] { ++calls; })
        .Append(Tweens::MoveX(t, 1, 0.5f)->SetRelative().SetEase(Ease::Linear))
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    h.Step(45);  // 0.75 s: half way through the second loop
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(t->Position().x, 0.5, 1e-4) << "each loop starts from the first loop's start";
    // Three loops of 0.5 s end at frame 90, and 105 have run by now. The relative move ends on 1
    // and not 3, because each loop rewinds it, and completion is reported once for all loops.
    h.Step(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->Position().x, 1.0f);
}

TEST(Sequence, KillWithCompleteRunsTheRemainingCallbacksInOrder) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    std::vector<std::string> log;
    auto seq = Sequence::Create();
    seq->AppendCallback([&] { log.push_back("a"); })
        .Append(Tweens::MoveX(t, 3, 1))
        .AppendCallback([&] { log.push_back("b"); })
        .AppendInterval(1)
        .AppendCallback([&] { log.push_back("c"); })
        .OnComplete([&] { log.push_back("done"); });
    h.Step(10);
    // Only "a" has run after 10 frames. Killing with true carries out the rest at once: the move
    // jumps to its end and the later callbacks run in timeline order, with completion last.
    seq->Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "done"}));
    EXPECT_EQ(t->Position().x, 3.0f);

    auto other = Sequence::Create();
    other->AppendInterval(1).AppendCallback([&] { log.push_back("never"); });
    h.Step();
    other->Kill();
    // Well past the 1 s mark, so the callback would have run if a plain Kill had left the sequence
    // active.
    h.Step(90);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(other->IsComplete());
}

TEST(Sequence, AStepsTargetDestroyedEndsTheSequenceQuietly) {
    Harness h;
    SceneObject* bubble = h.Create("bubble");
    bool called = false;
    auto seq = Sequence::Create();
    seq->AppendInterval(0.2f)
        .Append(Tweens::Scale(bubble->GetTransform(), 2, 0.2f))
        .AppendCallback([&] { called = true; })
        .OnComplete([&] { called = true; });
    // Five frames are about 0.083 s, still inside the interval, so the target goes away before its
    // scale step has started.
    h.Step(5);
    Destroy(bubble);
    h.Step(60);
    EXPECT_FALSE(called);
    // The sequence ends as killed, not complete: neither the later callback nor OnComplete runs,
    // and nothing is logged.
    EXPECT_EQ(seq->State(), TweenState::Killed);
    EXPECT_TRUE(h.Logs().Entries().empty());
}

TEST(Sequence, StepsCannotBeAddedOnceItRuns) {
    Harness h;
    auto seq = Sequence::Create();
    seq->AppendInterval(1);
    h.Step();
    bool called = false;
    // One step has already started the sequence, so this callback is dropped with a warning and
    // the sequence runs on without it.
    seq->AppendCallback([&] { called = true; });
    h.Step(90);
    EXPECT_FALSE(called);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "before it starts"));
}

}  // namespace
