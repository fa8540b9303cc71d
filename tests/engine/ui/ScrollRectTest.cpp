/*
 * Drives a vertical scroll view with simulated drags, wheel turns and direct position changes, and
 * checks where the content ends up. The fixture builds the view on the shared UI scene; the tests
 * then send input, step frames and read the content's anchored y. That value is 0 with the
 * content's top in view and grows as the content moves up, reaching 600 at the bottom end (1000 of
 * content less 400 of view). Inertia is switched off where an exact resting place is compared
 * right after a drag.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiScene.h"

namespace engine::test {
namespace {

// A 400 x 400 vertical scroll view at the screen's bottom-left with 1000 units of content whose
// top starts at the viewport's top (normalized position 1).
class ScrollRectTest : public UiScene {
protected:
    void SetUp() override {
        // The base scene has to be ready before rectangles and images are placed in it.
        UiScene::SetUp();
        view_ = Place("Scroll View", {0, 0, 400, 400});
        view_->GetSceneObject()->AddComponent<RectMask2D>();
        // The image gives the pointer something to hit across the whole view. Where the content
        // has no graphic, drags and wheel turns reach the scroll view through it.
        Graphic("Background", {0, 0, 400, 400}, view_);
        content_ = RectTransform::Create("Content", view_);
        // The content stretches across the view's width and hangs from its top edge. Together with
        // the top pivot this makes an anchored y of 0 the start position.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetSizeDelta({0, 1000});
        scroll_ = view_->GetSceneObject()->AddComponent<ScrollRect>();
        scroll_->content = content_;
        scroll_->horizontal = false;
    }

    // Presses at `from`, moves in equal steps (one frame each) to `to`, releases.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        harness_.PointerDown(from);
        harness_.Step();
        for (int i = 1; i <= steps; ++i) {
            // The last step lands exactly on the end point, so the release adds no further
            // movement. At least one step is needed for any move to come before it.
            harness_.PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            harness_.Step();
        }
        harness_.PointerUp(to);
        harness_.Step();
    }

    float ContentY() const { return content_->AnchoredPosition().y; }

    RectTransform* view_ = nullptr;
    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAlongItsAxis) {
    scroll_->inertia = false;
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1);
    // The pointer moves 60 across and 200 up. Only the 200 may reach the content, and all of it
    // counts, including the part that passed the drag threshold.
    Drag({200, 100}, {260, 300});
    EXPECT_NEAR(ContentY(), 200, 1e-3f);
    EXPECT_NEAR(content_->AnchoredPosition().x, 0, 1e-3f);  // not a horizontal view
    // The scrollable distance is 1000 - 400 = 600, so 200 units down from the top gives about
    // 0.667.
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4f);
    harness_.Step(10);
    EXPECT_NEAR(ContentY(), 200, 1e-3f);  // no inertia: it stays
}

TEST_F(ScrollRectTest, MovementPastTheEdgeFollowsTheMovementType) {
    struct Case {
        MovementType type;
        bool movesWhileDragged;
        bool springsBack;
    };
    const Case cases[] = {{MovementType::Clamped, false, true},
                          {MovementType::Elastic, true, true},
                          {MovementType::Unrestricted, true, false}};
    for (const Case& c : cases) {
        // The unrestricted case leaves the content where it was dropped, so each case puts it back
        // at the top first.
        content_->SetAnchoredPosition({0, 0});
        scroll_->movementType = c.type;
        scroll_->inertia = false;
        // Pulling down at the top shows what lies above the content.
        harness_.PointerDown({200, 300});
        harness_.Step();
        harness_.PointerMove({200, 200});
        harness_.Step();
        float dragged = ContentY();
        if (c.movesWhileDragged) {
            // The pointer goes down by 100, which would put the content at -100. The elastic type
            // has to land strictly between that and -1.
            EXPECT_LT(dragged, -1) << static_cast<int>(c.type);
            if (c.type == MovementType::Elastic) {
                EXPECT_GT(dragged, -100);  // resisted
            }
        } else {
            EXPECT_NEAR(dragged, 0, 1e-3f);
        }
        harness_.PointerUp({200, 200});
        // One second gives the elastic type time to return to 0, while the unrestricted one must
        // still be where the drag left it.
        harness_.StepSeconds(1);
        EXPECT_NEAR(ContentY(), c.springsBack ? 0 : dragged, 0.5f) << static_cast<int>(c.type);
    }
}

TEST_F(ScrollRectTest, ReleasedWithSpeedTheContentGlidesAndStops) {
    scroll_->movementType = MovementType::Clamped;
    // Two frames of 50 units each leave the content with speed at the moment of release.
    Drag({200, 100}, {200, 200}, 2);
    float released = ContentY();
    harness_.Step(3);
    EXPECT_GT(ContentY(), released + 1);
    harness_.StepSeconds(5);
    // The speed has to reach exactly zero, not just become small; that is why the resting
    // positions below can be compared without a tolerance.
    EXPECT_EQ(scroll_->Velocity(), (Vec2{0, 0}));
    float rest = ContentY();
    harness_.Step(5);
    EXPECT_EQ(ContentY(), rest);
    EXPECT_LE(rest, 600 + 1e-3f);  // clamped at the bottom end
}

TEST_F(ScrollRectTest, NormalizedPositionsPlaceTheContent) {
    struct Case {
        float normalized;
        float contentY;
    };
    // The content's y is (1 - normalized) * 600, so 0.25 gives 450.
    const Case cases[] = {{1, 0}, {0, 600}, {0.25f, 450}};
    int changes = 0;
    Vec2 last;
    scroll_->onValueChanged.Subscribe([&](Vec2 p) {
        ++changes;
        last = p;
    });
    // One frame lets any notification from the initial set-up pass, and the counter is then reset
    // so that it is not counted.
    harness_.Step();
    changes = 0;
    for (const Case& c : cases) {
        scroll_->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(ContentY(), c.contentY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), c.normalized, 1e-4f);
        harness_.Step();
    }
    EXPECT_EQ(changes, 2);  // the first case did not move anything
    EXPECT_NEAR(last.y, 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ButtonsInTheContentClickOnTapAndScrollOnDrag) {
    scroll_->inertia = false;
    int clicks = 0;
    // The item fills the top 200 of the 1000 units of content, which at the start is y 200..400 on
    // screen, so (200, 300) falls on it.
    Image* image = Graphic("Item", {0, 800, 400, 200}, content_);
    image->GetSceneObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    harness_.Click({200, 300});
    EXPECT_EQ(clicks, 1);
    // A movement of 50 is well past a tap. The button loses its click and the drag goes on to the
    // scroll view above it.
    Drag({200, 300}, {200, 350});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ContentY(), 50, 1e-3f);
}

TEST_F(ScrollRectTest, AChildThatTakesDragsItselfKeepsThemFromTheView) {
    // The recorder handles drags itself and is nearer to the hit than the scroll view, so the view
    // must not move.
    Graphic("Blocker", {0, 800, 400, 200}, content_)
        ->GetSceneObject()
        ->AddComponent<EventRecorder>();
    Drag({200, 300}, {200, 350});
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    Drag({200, 100}, {200, 150});  // below the blocker the view scrolls
    EXPECT_GT(ContentY(), 1);
}

TEST_F(ScrollRectTest, ADisabledViewIgnoresDrags) {
    // The view keeps its background and mask, so the pointer still hits it; only the scrolling
    // component is off.
    scroll_->SetEnabled(false);
    Drag({200, 100}, {200, 300});
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, AWheelNotchScrollsAboutARowAndStopsAtTheEnds) {
    scroll_->movementType = MovementType::Clamped;
    auto wheel = [&](float notches) {
        // The pointer must be over the view for the wheel to reach it, and both inputs are set
        // before the step that handles them.
        harness_.PointerMove({200, 200});
        Input::InjectScroll({0, notches});
        harness_.Step();
    };
    wheel(-1);  // turned towards the player: what lies below comes up
    EXPECT_NEAR(ContentY(), scroll_->scrollSensitivity, 1e-3f);
    EXPECT_GE(scroll_->scrollSensitivity, 80);
    wheel(-0.5f);  // a touchpad's half notch
    // Turns add up from here on: 1 + 0.5 notches down, then 1 back up, leaves half a notch.
    EXPECT_NEAR(ContentY(), 1.5f * scroll_->scrollSensitivity, 1e-3f);
    wheel(1);
    EXPECT_NEAR(ContentY(), 0.5f * scroll_->scrollSensitivity, 1e-3f);
    // At 80 or more per notch, 20 notches ask for at least 1600 units, far beyond the 600
    // available, so both directions have to stop at an end.
    wheel(20);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    wheel(-20);
    EXPECT_NEAR(ContentY(), 600, 1e-3f);
}

}  // namespace
}  // namespace engine::test
