/*
 * Drags the same button with and without a ScrollBlocker and compares how far the scroll view
 * around it moves. The first drag is the control: it proves that the button's drags reach the view
 * at all, so the unchanged position afterwards is the blocker's doing.
 */
#include <gtest/gtest.h>

#include "app/shell/widgets/ScrollBlocker.h"
#include "engine/ui/Button.h"
#include "tests/app/shell/widgets/ScrollViewScene.h"

namespace shell::test {
namespace {

using ScrollBlockerTest = ScrollViewScene;

TEST_F(ScrollBlockerTest, ADragThatStartsOnABlockerLeavesTheScrollViewWhereItIs) {
    EndlessScrollView* loop = Build(ScrollDirection::Vertical, false, 0.5f);
    // At 0.5 the button's 300 to 500 in the content shows at 0 to 200 in the viewport.
    loop->SetAutoScroll(false);
    // A button over the lower half of the viewport (the content's bottom is 300 below the view).
    RectTransform* button = Box("Button", {0, 300, 400, 200}, content_);
    button->GetSceneObject()->AddComponent<engine::Image>();
    int clicks = 0;
    button->GetSceneObject()->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });
    auto dragUp = [&](Vec2 from) {
        harness_.PointerDown(from);
        harness_.Step();
        for (int i = 1; i <= 4; ++i) {
            harness_.PointerMove({from.x, from.y + 25.0f * i});
            harness_.Step();
        }
        harness_.PointerUp({from.x, from.y + 100});
        harness_.Step();
    };
    // Four moves of 25 make 100 units, so the position drops from 0.5 to about 0.333.
    const float dragged = 0.5f - 100.0f / 600;
    dragUp({200, 100});
    ASSERT_NEAR(Position(), dragged, 1e-3f) << "without a blocker the button's drag scrolls";
    // Put back to the middle, or the button would no longer lie under the next press.
    SetPosition(0.5f);
    button->GetSceneObject()->AddComponent<ScrollBlocker>();
    dragUp({200, 100});
    EXPECT_NEAR(Position(), 0.5f, 1e-4f);
    harness_.Click({200, 100});
    EXPECT_EQ(clicks, 1) << "taps still reach the button";
    dragUp({200, 300});  // above the button the view scrolls
    EXPECT_NEAR(Position(), dragged, 1e-3f);
}

}  // namespace
}  // namespace shell::test
