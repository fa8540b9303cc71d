/*
 * Runs an animator's state machine frame by frame and checks its state, its time and the values
 * its curves write. The tests share one small controller, which Rig attaches to a fresh object in
 * its own harness. Frames last 1/60 s, so the step counts below are exact times: 30 steps are 0.5
 * s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fadeable.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A minimal fade target, which lets a test read the alpha the animator writes through IFadeable.
class Glow : public Component, public IFadeable {
public:
    float alpha = 1;
    [[nodiscard]] float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

// Idle (default, looping), a 0.5 s Pressed that returns to Idle, a Close state that any state
// reaches, and a Pop with a scale and alpha curve.
std::shared_ptr<AnimatorController> ButtonController() {
    auto c = std::make_shared<AnimatorController>();
    // Pop's scale curve doubles halfway and returns to 1, while its alpha falls from 1 to 0.
    c->AddState("Idle", 1, true)
        .AddState("Pressed", 0.5f)
        .AddState("Close", 0.25f)
        .AddState("Pop", 1, false, {{0, 1}, {0.5f, 2}, {1, 1}}, {{0, 1}, {1, 0}})
        .AddTrigger("Idle", "Pressed", "Pressed")
        .AddExitTransition("Pressed", "Idle")
        .AddAnyStateTrigger("Close", "Close")
        .AddTrigger("Idle", "Pop", "Pop");
    return c;
}

struct Rig {
    Harness h;
    SceneObject* o = h.Create("button");
    Animator* animator = nullptr;
    // The scale is set before the animator is added, because the animator takes it as the base for
    // its scale curves.
    explicit Rig(Vec3 scale = Vec3::One()) {
        o->GetTransform()->SetLocalScale(scale);
        animator = o->AddComponent<Animator>();
        animator->controller = ButtonController();
    }
    std::string State() { return animator->GetCurrentStateInfo(0).name; }
};

TEST(Animator, StartsInTheDefaultStateAndCountsNormalizedTime) {
    Rig r;
    EXPECT_TRUE(r.animator->GetCurrentStateInfo(0).IsName("Idle")) << "before the first frame too";
    r.h.Step(90);
    AnimatorStateInfo info = r.animator->GetCurrentStateInfo(0);
    EXPECT_EQ(info.name, "Idle");
    EXPECT_NEAR(info.normalizedTime, 1.5, 1e-4) << "a looping state keeps counting past 1";
    EXPECT_EQ(info.length, 1.0f);
    EXPECT_EQ(r.animator->GetCurrentStateInfo(1).name, "") << "only layer 0 exists";
}

TEST(Animator, TriggersMoveBetweenStatesAndExitTimeReturns) {
    Rig r;
    r.h.Step();
    r.animator->SetTrigger("Pressed");
    r.h.Step();
    EXPECT_EQ(r.State(), "Pressed") << "a trigger set between frames is taken in the next one";
    EXPECT_FALSE(r.animator->IsTriggerSet("Pressed")) << "the transition uses the trigger up";
    // The frame that took the trigger counts too: 1 + 28 = 29 frames is just short of 0.5 s, and
    // the next one reaches it.
    r.h.Step(28);
    EXPECT_EQ(r.State(), "Pressed");
    r.h.Step();  // 0.5 s into Pressed
    EXPECT_EQ(r.State(), "Idle");
    r.h.Step(6);
    EXPECT_NEAR(r.animator->GetCurrentStateInfo(0).normalizedTime, 0.1, 1e-3)
        << "time past the exit carries into the next state";

    // A trigger without a transition from the current state waits until one exists.
    r.animator->SetTrigger("Close");
    r.h.Step();
    EXPECT_EQ(r.State(), "Close");
    r.animator->SetTrigger("Pressed");
    // 30 frames are twice Close's length, yet it stays, having no exit transition.
    r.h.Step(30);
    EXPECT_EQ(r.State(), "Close");
    EXPECT_TRUE(r.animator->IsTriggerSet("Pressed"));
    r.animator->ResetTrigger("Pressed");
    EXPECT_FALSE(r.animator->IsTriggerSet("Pressed"));
}

TEST(Animator, PlayJumpsAtOnceAndReenablingStartsOver) {
    Rig r;
    r.h.Step();
    r.animator->Play("Close");
    EXPECT_EQ(r.State(), "Close");
    EXPECT_EQ(r.animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    r.h.Step(15);
    EXPECT_NEAR(r.animator->GetCurrentStateInfo(0).normalizedTime, 1.0, 1e-4);

    r.animator->Play("Missing");
    EXPECT_EQ(r.State(), "Close");
    EXPECT_TRUE(r.h.Logs().Contains(LogLevel::Warning, "Missing"));

    // Only Idle leads to Pop. Had the trigger survived the restart in Idle, the next frame would
    // have moved on to Pop.
    r.animator->SetTrigger("Pop");
    r.o->SetActive(false);
    r.o->SetActive(true);
    r.h.Step();
    EXPECT_EQ(r.State(), "Idle") << "enabled again: default state, triggers cleared";
}

TEST(Animator, StateCurvesDriveScaleAndAlphaAndSpeedScalesTime) {
    Rig r({2, 2, 1});  // the curve multiplies the scale the object had when the animator came
    Glow* glow = r.o->AddComponent<Glow>();
    r.animator->Play("Pop");
    // Halfway through Pop the curve gives 2, times the base 2 makes 4.
    r.h.Step(30);
    EXPECT_NEAR(r.o->GetTransform()->LocalScale().x, 2 * 2, 1e-3);
    EXPECT_NEAR(glow->alpha, 0.5, 1e-3);
    r.animator->speed = 0;
    r.h.Step(30);
    EXPECT_NEAR(glow->alpha, 0.5, 1e-3);
    r.animator->speed = 2;
    // 15 frames at double speed are 0.5 s, the rest of Pop, so the scale is back at its base.
    r.h.Step(15);
    EXPECT_EQ(r.o->GetTransform()->LocalScale(), Vec3(2, 2, 1));
    EXPECT_EQ(glow->alpha, 0.0f);
}

}  // namespace
