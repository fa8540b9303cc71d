/*
 * Runs tweens against a real engine loop and reads the values they leave on their targets. Every
 * test makes a Harness before its first tween, starts tweens through the Tweens or Sequence
 * factories, advances the clock with Step and then checks positions, callbacks and the active
 * count. One step is a sixtieth of a second, so a duration of 0.5 takes 30 steps, and the step
 * counts around a check decide which side of an end or a delay it sees. Active tweens belong to
 * the running engine, which the last test shows by replacing one harness with another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fadeable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A component with an alpha, as sprites and labels have.
class Glow : public Component, public IFadeable {
public:
    float alpha = 1;
    [[nodiscard]] float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

TEST(Tween, EndsExactlyOnItsValueAfterItsDurationAndDelay) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    t->SetPosition({1, 1, 0});
    int completions = 0;
    auto tween = Tweens::Move(t, {4, -2, 1}, 0.5f);
    tween->SetDelay(0.25f).SetEase(Ease::InOutQuad).OnComplete([&] { ++completions; });
    // The delay of 0.25 s takes 15 frames and the move 30, so the end falls on frame 45. Frame 14
    // is still inside the delay, frame 44 is one short of the end, and the single step after it
    // lands on the value.
    h.Step(14);
    EXPECT_EQ(t->Position(), Vec3(1, 1, 0)) << "nothing moves during the delay";
    h.Step(30);
    EXPECT_NE(t->Position(), Vec3(4, -2, 1));
    h.Step();
    EXPECT_EQ(t->Position(), Vec3(4, -2, 1));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsComplete());
    // Further frames prove that the completion fires once and that a finished tween leaves the
    // active list.
    h.Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(Tween, RelativeTweensAddToTheValueFoundWhenTheyStart) {
    Harness h;
    SceneObject* parent = h.Create("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    Transform* t = h.Create("child", parent->GetTransform())->GetTransform();
    t->SetLocalPosition({2, 3, 0});
    Tweens::MoveLocal(t, {1, -1, 0}, 0.5f)->SetRelative().SetDelay(0.5f);
    h.Step(10);
    t->SetLocalPosition({5, 5, 0});  // changed during the delay: the start is read after it
    // The delay ends after 30 frames, so the start is read as (5, 5) and the offset gives 5 + 1
    // and 5 - 1. In world space the parent adds 10 to x.
    h.Step(50);
    EXPECT_EQ(t->LocalPosition(), Vec3(6, 4, 0));
    EXPECT_EQ(t->Position(), Vec3(16, 4, 0));

    // One-axis moves leave the other axes to other code.
    Tweens::MoveY(t, 2, 1)->SetRelative();
    h.Step(30);
    // Halfway through, x and z are overwritten while y is written back as read. The tween still
    // ends at 4 + 2 = 6 on y and leaves 0 and 7 alone.
    t->SetPosition({0, t->Position().y, 7});
    h.Step(30);
    EXPECT_EQ(t->Position(), Vec3(0, 6, 7));
}

TEST(Tween, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        int frames;
        float x;
    };
    // One loop is 60 frames. At frame 75 a Yoyo is 15 frames into its way back, so x is 1 - 0.25 =
    // 0.75. At frame 120 Restart rests on the end value 1 and Yoyo is back on its start value 0.
    const Case cases[] = {
        {LoopType::Restart, 30, 0.5f}, {LoopType::Restart, 90, 0.5f}, {LoopType::Restart, 120, 1},
        {LoopType::Yoyo, 30, 0.5f},    {LoopType::Yoyo, 75, 0.75f},   {LoopType::Yoyo, 90, 0.5f},
        {LoopType::Yoyo, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.type) << " after " << c.frames << " frames");
        Harness h;
        Transform* t = h.Create("t")->GetTransform();
        int completions = 0;
        auto tween = Tweens::MoveX(t, 1, 1);
        tween->SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        h.Step(c.frames);
        EXPECT_NEAR(t->Position().x, c.x, 1e-4);
        // Completion belongs to the whole tween, not to each loop: nothing fires at the end of the
        // first loop, on frame 60.
        EXPECT_EQ(completions, c.frames >= 120 ? 1 : 0);
    }
}

TEST(Tween, EndlessLoopsRunUntilKilledAndCompleteAtTheLoopsEnd) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    bool completed = false;
    auto tween = Tweens::MoveX(t, 2, 0.5f);
    tween->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // A loop count of -1 sets no end: 600 frames are 20 full loops of 30 frames, and the tween
    // still plays.
    h.Step(600);
    EXPECT_TRUE(tween->IsPlaying());
    h.Step(40);  // 10.67 s: inside the 22nd loop, which plays backwards
    // Passing true finishes the tween before removing it, so OnComplete runs and the value jumps
    // to the end of the current loop.
    tween->Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(t->Position().x, 0.0f) << "a backward loop ends on the start value";
}

TEST(Tween, UnscaledTweensRunWhileTheGameIsPaused) {
    Harness h;
    Transform* a = h.Create("a")->GetTransform();
    Transform* b = h.Create("b")->GetTransform();
    Tweens::MoveX(a, 1, 0.5f);
    Tweens::MoveX(b, 1, 0.5f)->SetUpdate(true);
    Time::SetTimeScale(0);
    h.Step(30);
    EXPECT_EQ(a->Position().x, 0.0f);
    EXPECT_EQ(b->Position().x, 1.0f);
    Time::SetTimeScale(2);
    // At time scale 2, 15 frames give 0.5 s of game time, the full duration of the scaled tween,
    // which had stood still at scale 0.
    h.Step(15);
    EXPECT_EQ(a->Position().x, 1.0f);
}

TEST(Tween, PathStartsWhereTheObjectIsAndPassesThroughItsPoints) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    t->SetPosition({0, 0, 0});
    std::vector<Vec3> xs;
    // The first point repeats the start, as callers that list the start do.
    Tweens::Path(t, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1)->SetEase(Ease::Linear).OnUpdate([&] {
        xs.push_back(t->Position());
    });
    // Both legs have the same length and the ease is linear, so half the time is exactly one leg.
    // The repeated start point must not take a share of the duration, or the apex would be missed.
    h.Step(30);
    EXPECT_NEAR(Vec3::Distance(t->Position(), {1, 1, 0}), 0, 1e-3) << "half way is the apex";
    h.Step(30);
    EXPECT_EQ(t->Position(), Vec3(2, 0, 0));
    // OnUpdate runs once a frame, the completing frame included.
    EXPECT_EQ(xs.size(), 60u);
}

TEST(Tween, FadeAndFloatReachTheirValues) {
    Harness h;
    Glow* glow = h.Create("glow")->AddComponent<Glow>();
    float fill = 0.2f;
    Tweens::Fade(glow, 0, 0.2f);
    Tweens::Float([&] { return fill; }, [&](float v) { fill = v; }, 0.4f, 0.1f)->SetRelative();
    Tweens::RotateLocal(glow->GetTransform(), 90, 0.1f);
    Tweens::PunchScale(glow->GetTransform(), {0.3f, 0.3f, 0}, 0.3f);
    // Six frames are 0.1 s: the float has gone from 0.2 by 0.4 to 0.6 and the rotation is done,
    // while the fade is halfway and the punch a third through. The next 12 frames bring the total
    // to the punch's 0.3 s.
    h.Step(6);
    EXPECT_FLOAT_EQ(fill, 0.6f);
    EXPECT_EQ(glow->GetTransform()->LocalRotation(), 90.0f);
    EXPECT_NE(glow->GetTransform()->LocalScale(), Vec3::One()) << "the punch is under way";
    h.Step(12);
    EXPECT_EQ(glow->alpha, 0.0f);
    EXPECT_EQ(glow->GetTransform()->LocalScale(), Vec3::One()) << "a punch ends where it began";
}

TEST(Tween, KillByTargetFindsTweensOfTheObjectAndItsComponents) {
    Harness h;
    SceneObject* a = h.Create("a");
    SceneObject* b = h.Create("b");
    Glow* glow = a->AddComponent<Glow>();
    bool completed = false;
    Tweens::Move(a->GetTransform(), {5, 0, 0}, 1)->OnComplete([&] { completed = true; });
    Tweens::Fade(glow, 0, 1);
    // A sequence made of an interval has no object of its own to animate, so SetTarget ties it to
    // one that Kill can look up.
    Sequence::Create()->AppendInterval(1).SetTarget(a);
    auto untouched = Tweens::Move(b->GetTransform(), {5, 0, 0}, 1);
    h.Step(10);
    EXPECT_EQ(Tweens::ActiveCount(), 4u);
    EXPECT_EQ(Tweens::Kill(glow), 1) << "a component target is found by itself";
    // The fade is already gone, which leaves the move and the sequence. Completing them puts the
    // object on (5, 0, 0) after only 10 of 60 frames, whereas the fade, killed without completing,
    // keeps its alpha above zero.
    EXPECT_EQ(Tweens::Kill(a, true), 2) << "and everything on an object by the object";
    EXPECT_TRUE(completed);
    EXPECT_EQ(a->GetTransform()->Position(), Vec3(5, 0, 0));
    EXPECT_GT(glow->alpha, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    EXPECT_TRUE(untouched->IsPlaying());
    EXPECT_EQ(Tweens::KillAll(), 1);
}

TEST(Tween, ADestroyedTargetEndsItsTweensQuietly) {
    Harness h;
    SceneObject* o = h.Create("o");
    Glow* glow = o->AddComponent<Glow>();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    Tweens::Move(o->GetTransform(), {1, 0, 0}, 1)->OnComplete(count).OnUpdate(count);
    Tweens::Fade(glow, 0, 1)->OnComplete(count);
    // Neither lambda touches the component; the last argument alone binds this tween to its life.
    Tweens::Float([] { return 0.0f; }, [](float) {}, 1, 1, glow)->OnComplete(count);
    Tweens::Scale(nullptr, 2, 1)->OnComplete(count);  // no target at all: the same
    h.Step(10);
    // OnUpdate shares the counter, so the count so far is the baseline. The 120 frames that follow
    // would outlast every one of these tweens.
    int seen = callbacks;
    Destroy(o);
    h.Step(120);
    EXPECT_EQ(callbacks, seen);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_TRUE(h.Logs().Entries().empty());
}

TEST(Tween, CallbacksMayMakeAndKillTweens) {
    Harness h;
    Transform* t = h.Create("t")->GetTransform();
    TweenPtr victim = Tweens::MoveY(t, 10, 1);
    TweenPtr made;
    Tweens::MoveX(t, 1, 0.1f)->OnComplete([&] {
        victim->Kill();
        made = Tweens::MoveX(t, 3, 0.1f)->SetEase(Ease::Linear).shared_from_this();
        // This runs inside the manager's own update, so the set of tweens changes while a frame is
        // being processed.
        Tweens::KillAll();  // kills the new one too
        made = Tweens::MoveX(t, 3, 0.1f)->SetEase(Ease::Linear).shared_from_this();
    });
    h.Step(6);
    EXPECT_EQ(t->Position().x, 1.0f) << "a tween made in a callback moves from the next frame on";
    EXPECT_FALSE(victim->IsPlaying());
    h.Step(3);
    EXPECT_NEAR(t->Position().x, 2, 1e-4) << "and loses no time: 0.05 s of 0.1 s";
    h.Step(3);
    EXPECT_EQ(t->Position().x, 3.0f);
}

TEST(Tween, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Harness h;
    bool later = false;
    Sequence::Create()
        ->AppendCallback([] { throw std::runtime_error("boom"); })
        .AppendCallback([&] { later = true; });
    // With no interval between them, both callbacks fall due in this one step, and the exception
    // from the first must not stop the second.
    h.Step();
    EXPECT_TRUE(later);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "boom"));
}

TEST(TweenManager, EachEngineGetsItsOwnTweenSystem) {
    // Declared outside the block because it is checked after the first engine is gone: the
    // unfinished sequence must vanish without running its completion.
    bool firstDone = false;
    {
        Harness h;
        Sequence::Create()->AppendInterval(10).OnComplete([&] { firstDone = true; });
        h.Step();
        EXPECT_EQ(Tweens::ActiveCount(), 1u);
    }
    Harness h;
    EXPECT_EQ(Tweens::ActiveCount(), 0u) << "the old engine's tweens went with it";
    Transform* t = h.Create("t")->GetTransform();
    Tweens::MoveX(t, 1, 0.1f);
    h.Step(6);
    EXPECT_EQ(t->Position().x, 1.0f);
    EXPECT_FALSE(firstDone);
}

}  // namespace
