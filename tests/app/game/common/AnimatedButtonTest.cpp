/*
 * Drives a real button through simulated frames and checks when its press animation, its delayed
 * action and its input block begin and end. SetUp wires an animator with a normal and a pressed
 * state to the button and counts clicks in a shared counter. One test sends the click through the
 * pointer input, while the others call the click handler or the press directly and then step time.
 * The tests rely on frames of a sixtieth of a second, so the delays fall on exact frame counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/game/common/AnimatedButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// A 200 x 100 button in the middle of a 720 x 1280 overlay canvas, counting its actions.
class AnimatedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvasRect = engine::RectTransform::Create("Canvas");
        canvasRect->GetSceneObject()->AddComponent<engine::Canvas>();
        auto* rect = engine::RectTransform::Create("Button", canvasRect);
        rect->SetSizeDelta({200, 100});
        auto* object = rect->GetSceneObject();
        object->AddComponent<engine::Image>();
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState normal, pressed;
        normal.name = "Normal";
        pressed.name = "Pressed";
        pressed.length = 0.2f;
        controller->AddState(normal).AddState(pressed);
        // The press trigger can fire from either state, and the exit transition brings the
        // animator back to Normal once Pressed has run.
        controller->AddAnyStateTrigger(AnimatedButton::PressedTrigger, "Pressed");
        controller->AddExitTransition("Pressed", "Normal");
        animator = object->AddComponent<engine::Animator>();
        animator->controller = controller;
        button = object->AddComponent<AnimatedButton>();
        button->onClick.Subscribe([this] { ++actions; });
        h.Step();  // the button starts
    }

    // Calls the click handler directly, so the press counts on the current frame without a pointer
    // down and up.
    void Press(engine::PointerButton which = engine::PointerButton::Left) {
        engine::PointerEventData e;
        e.button = which;
        button->OnPointerClick(e);
    }

    engine::Harness h;
    engine::Animator* animator = nullptr;
    AnimatedButton* button = nullptr;
    int actions = 0;
};

TEST_F(AnimatedButtonTest, AClickPlaysThePressAndActsATenthOfASecondLater) {
    h.Click({360, 640});  // the release frame delivers the click
    EXPECT_TRUE(button->IsInputBlocked());
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Pressed"));
    EXPECT_EQ(actions, 0);
    // The delay is 0.1 s, or 6 frames: after 5 the action must still be pending, and the next step
    // runs it.
    h.StepSeconds(AnimatedButton::ActionDelay - 1 / 60.0);
    EXPECT_EQ(actions, 0);
    h.Step();
    EXPECT_EQ(actions, 1);
}

TEST_F(AnimatedButtonTest, IgnoresPressesForHalfASecondAfterAnAcceptedOne) {
    Press();
    h.StepSeconds(0.3);
    Press();
    // The second press came at 0.3 s, so an accepted one would have acted at 0.4 s. A count of one
    // at 0.45 s shows it was dropped, not queued.
    h.StepSeconds(0.15);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(button->IsInputBlocked());
    h.StepSeconds(0.05);  // half a second after the first press
    EXPECT_FALSE(button->IsInputBlocked());
    Press();
    h.StepSeconds(0.1);
    EXPECT_EQ(actions, 2);
}

TEST_F(AnimatedButtonTest, IgnoresPressesWhileNotInteractableOrFromOtherButtons) {
    struct Case {
        bool interactable;
        engine::PointerButton pointer;
    };
    for (const Case& c :
         {Case{false, engine::PointerButton::Left}, Case{true, engine::PointerButton::Right},
          Case{true, engine::PointerButton::Middle}}) {
        SCOPED_TRACE(static_cast<int>(c.pointer));
        button->Interactable = c.interactable;
        Press(c.pointer);
        // Twice the action delay, so an action that was wrongly scheduled would have run by now.
        h.StepSeconds(0.2);
        EXPECT_EQ(actions, 0);
        EXPECT_FALSE(button->IsInputBlocked());
        // A trigger left set would play the press animation later, even though the press was
        // refused.
        EXPECT_FALSE(animator->IsTriggerSet(AnimatedButton::PressedTrigger));
    }
}

TEST_F(AnimatedButtonTest, DisablingLiftsTheBlockAndAnInactiveButtonDoesNotPress) {
    Press();
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsInputBlocked());
    button->Press();  // disabled: no press, no second action
    h.StepSeconds(0.2);
    // The action of the first press still runs although the button was disabled before its delay
    // ended.
    EXPECT_EQ(actions, 1);
    button->SetEnabled(true);
    // Only 0.2 s have passed since the first press, well inside the half second, so this one
    // counts only because disabling lifted the block.
    Press();
    h.StepSeconds(0.15);
    EXPECT_EQ(actions, 2);
}

}  // namespace
}  // namespace game
