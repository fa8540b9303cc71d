/*
 * Checks the idle blink of colour bubbles against the clock and their visibility against a camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/game/bubbles/ColorBubble.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "tests/app/game/bubbles/BubbleScene.h"

namespace game::testing {
namespace {

using ColorBubbleTest = BubbleScene;

int Blinking(const std::vector<ColorBubble*>& bubbles) {
    int n = 0;
    for (ColorBubble* b : bubbles) {
        auto* animator =
            b->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Animator>();
        // IsName gives a bool, which adds 1 for a blinking bubble and 0 otherwise.
        n += animator->GetCurrentStateInfo(0).IsName("Blink");
    }
    return n;
}

// Each bubble draws for itself at 5 s and again at 10 s. With 40 bubbles at one half, the chance
// that none or all of them blink is about 2 in 2^40, so the strict bounds hold in practice.
TEST_F(ColorBubbleTest, BlinksEveryFiveSecondsWithAChanceOfOneHalf) {
    std::vector<ColorBubble*> bubbles;
    for (int i = 0; i < 40; ++i) bubbles.push_back(TakeColor(ColorBubbleType::Green, {0, 0}));
    harness.StepSeconds(4.9);
    EXPECT_EQ(Blinking(bubbles), 0);
    harness.StepSeconds(0.2);
    const int first = Blinking(bubbles);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 40);
    harness.StepSeconds(4.7);  // 9.8 s: the blinks are over and the next draw is not yet due
    EXPECT_EQ(Blinking(bubbles), 0);
    harness.StepSeconds(0.3);
    EXPECT_GT(Blinking(bubbles), 0);
}

TEST_F(ColorBubbleTest, IsVisibleWhileACameraSeesItsVisual) {
    ColorBubble* seen = TakeColor(ColorBubbleType::Red, {0, 0});
    ColorBubble* far = TakeColor(ColorBubbleType::Red, {100, 0});
    harness.Step();
    // Without a camera nothing counts as visible, not even a bubble at the origin.
    EXPECT_FALSE(seen->Visible());

    engine::SceneObject* eye = harness.Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>();
    harness.Step();
    EXPECT_TRUE(seen->Visible());
    EXPECT_FALSE(far->Visible());

    // Visibility is lost again once the bubble leaves the view.
    seen->GetTransform()->SetPosition({-100, 0, 0});
    harness.Step();
    EXPECT_FALSE(seen->Visible());
}

}  // namespace
}  // namespace game::testing
