/*
 * Runs the endless scroll view frame by frame through its cycle of travelling, pausing at an end,
 * jumping to the other end and travelling on. The tests build a view at a chosen normalized
 * position, step the harness and compare positions and frame counts with the speed of 50 units a
 * second over 600 hidden units. One frame is therefore about 0.83 units, or 0.0014 normalized.
 * Tests that loop over cases destroy the view at the end of each round, so that the next Build
 * starts with a single view on the shared canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/shell/widgets/EndlessScrollView.h"
#include "tests/app/shell/widgets/ScrollViewScene.h"

namespace shell::test {
namespace {

using EndlessScrollViewTest = ScrollViewScene;

// Build sets neither field, so the values seen here come from the creation of the
// EndlessScrollView.
TEST_F(EndlessScrollViewTest, CreationMakesTheViewFreeMovingWithoutInertia) {
    Build(ScrollDirection::Vertical, false, 0.5f);
    EXPECT_EQ(scroll_->movementType, engine::MovementType::Unrestricted);
    EXPECT_FALSE(scroll_->inertia);
}

// Each axis and way: the view travels to one end, pauses there 3 s with the scroll view off,
// jumps to just inside the other end and travels on.
TEST_F(EndlessScrollViewTest, ScrollsToTheEndItTravelsTowardPausesAndRestartsAtTheOtherEnd) {
    struct Case {
        ScrollDirection direction;
        bool reverse;
        float pauseAt;
        float restartAt;
    };
    // Vertically 0 is the bottom and 1 the top, horizontally 0 is the left and 1 the right. The
    // restart lies 0.01 inside the end opposite the pause.
    const Case cases[] = {
        {ScrollDirection::Vertical, false, 0, 0.99f},
        {ScrollDirection::Vertical, true, 1, 0.01f},
        {ScrollDirection::Horizontal, false, 1, 0.01f},
        {ScrollDirection::Horizontal, true, 0, 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "horizontal " << static_cast<int>(c.direction) << " reverse " << c.reverse);
        EndlessScrollView* loop = Build(c.direction, c.reverse, 0.5f);
        harness_.Step(6);
        float travelled = Position() - 0.5f;
        // The product is positive when both factors share a sign: for a pause at 0, a negative
        // travel times -0.5.
        EXPECT_GT(travelled * (c.pauseAt - 0.5f), 0) << "moves toward the end it pauses at";
        // 0.49 of 600 units at 50 units a second: about 5.9 s.
        int frames = FramesUntilPausing(loop, true);
        // From 0.5 the view has 0.49 to go before it is within 0.01 of the end: 294 units, 5.88 s,
        // about 353 frames, including the 6 already stepped. It then snaps the rest of the way, so
        // the position is the end itself.
        EXPECT_NEAR(6 + frames, 0.49f * 600 / 50 * 60, 2);
        EXPECT_NEAR(Position(), c.pauseAt, 1e-4f);
        EXPECT_FALSE(scroll_->Enabled());
        EXPECT_EQ(loop->autoScrollSpeed, 0);
        harness_.Step(5);
        EXPECT_NEAR(Position(), c.pauseAt, 1e-4f) << "stays while paused";
        int paused = FramesUntilPausing(loop, false);
        // Three seconds are 180 frames, 5 of which were stepped above.
        EXPECT_NEAR(5 + paused, 180, 1);
        EXPECT_NEAR(Position(), c.restartAt, 1e-4f);
        EXPECT_TRUE(scroll_->Enabled());
        EXPECT_EQ(loop->autoScrollSpeed, 50);
        harness_.Step(30);
        EXPECT_FALSE(loop->IsPausing());
        // Half a second at 50 units a second is 25 units, about 0.042 normalized; the absolute
        // value serves both directions.
        EXPECT_NEAR(std::fabs(Position() - c.restartAt), 0.5f * 50 / 600, 1e-3f)
            << "travels on at the same speed";
        engine::Engine::DestroyImmediate(view_->GetSceneObject());
    }
}

// Either end triggers a pause, whatever the direction of travel. From 0.995 the view snaps to 1,
// pauses, and jumps to 0.01; one more frame takes it to about 0.0086, inside the threshold at the
// bottom, so it pauses at 0 and jumps to 0.99. ResetToStart puts the view at 0 directly and so
// skips the first pause.
TEST_F(EndlessScrollViewTest, AViewWithinTheThresholdOfTheEndBehindItPausesAtBothEnds) {
    struct Case {
        const char* what;
        float start;
        bool reset;
    };
    // Vertical, not reversed: the view travels toward 0, away from 1.
    const Case cases[] = {{"start near the top", 0.995f, false}, {"reset to start", 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndlessScrollView* loop = Build(ScrollDirection::Vertical, false, c.start);
        if (c.reset) {
            loop->ResetToStart();
            EXPECT_NEAR(Position(), 0, 1e-4f);
        }
        harness_.Step();
        ASSERT_TRUE(loop->IsPausing());
        if (!c.reset) {
            EXPECT_NEAR(Position(), 1, 1e-4f);
            FramesUntilPausing(loop, false);
            EXPECT_NEAR(Position(), 0.01f, 1e-4f);
            harness_.Step();  // moved on toward 0, now inside the threshold there
            ASSERT_TRUE(loop->IsPausing());
        }
        EXPECT_NEAR(Position(), 0, 1e-4f);
        EXPECT_NEAR(FramesUntilPausing(loop, false), 180, 1);
        EXPECT_NEAR(Position(), 0.99f, 1e-4f);
        // The jump lands right at the edge of the threshold; three frames bring the view to about
        // 0.986 without a new pause.
        harness_.Step(3);
        EXPECT_FALSE(loop->IsPausing());
        EXPECT_LT(Position(), 0.99f);
        engine::Engine::DestroyImmediate(view_->GetSceneObject());
    }
}

TEST_F(EndlessScrollViewTest, WithTheAutoScrollOffADragToAnEndStillPausesAndJumps) {
    EndlessScrollView* loop = Build(ScrollDirection::Vertical, false, 0.5f);
    loop->SetAutoScroll(false);
    harness_.Step(30);
    EXPECT_NEAR(Position(), 0.5f, 1e-4f);
    // Dragging the content up by 300 units brings its bottom end into view.
    harness_.PointerDown({200, 50});
    harness_.Step();
    // Half of the 600 hidden units is 300, and the pointer has up to 350 to travel, which leaves
    // room for the drag threshold. The loop ends as soon as the pause starts.
    for (int y = 100; y <= 400 && !loop->IsPausing(); y += 50) {
        harness_.PointerMove({200, static_cast<float>(y)});
        harness_.Step();
    }
    ASSERT_TRUE(loop->IsPausing());
    EXPECT_NEAR(Position(), 0, 1e-4f);
    EXPECT_FALSE(scroll_->IsDragging()) << "the pause switched the view off";
    harness_.PointerUp({200, 400});
    FramesUntilPausing(loop, false);
    EXPECT_NEAR(Position(), 0.99f, 1e-4f);
    EXPECT_EQ(loop->autoScrollSpeed, 0) << "still off after the pause";
    // Longer than a whole pause, so a second cycle would have shown itself by now.
    harness_.StepSeconds(4);
    EXPECT_FALSE(loop->IsPausing()) << "the stopped view stays where the jump put it";
    EXPECT_NEAR(Position(), 0.99f, 1e-4f);
    loop->SetAutoScroll(true);
    EXPECT_EQ(loop->autoScrollSpeed, 50) << "the stored speed survived the pause";
}

// The live speed is 0 during a pause, so each operation must act on what the pause restores at its
// end. The start at 0.005 is within the threshold, which makes the first frame pause.
TEST_F(EndlessScrollViewTest, SpeedOperationsDuringAPauseTakeEffectWhenItEnds) {
    struct Case {
        const char* what;
        void (*operation)(EndlessScrollView&);
        float after;
    };
    const Case cases[] = {
        {"switched off", [](EndlessScrollView& v) { v.SetAutoScroll(false); }, 0},
        {"new speed", [](EndlessScrollView& v) { v.SetSpeed(80); }, 80},
        {"off, then on",
         [](EndlessScrollView& v) {
             v.SetAutoScroll(false);
             v.SetAutoScroll(true);
         },
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndlessScrollView* loop = Build(ScrollDirection::Vertical, false, 0.005f);
        harness_.Step();
        ASSERT_TRUE(loop->IsPausing());
        c.operation(*loop);
        harness_.Step(10);
        EXPECT_NEAR(Position(), 0, 1e-4f) << "the view stands still while it pauses";
        FramesUntilPausing(loop, false);
        EXPECT_EQ(loop->autoScrollSpeed, c.after);
        engine::Engine::DestroyImmediate(view_->GetSceneObject());
    }
}

TEST_F(EndlessScrollViewTest, SpeedOperationsKeepTheStoredSpeedPositiveWhenSwitchedOn) {
    EndlessScrollView* loop = Build(ScrollDirection::Vertical, false, 0.5f);
    loop->SetSpeed(-20);
    EXPECT_EQ(loop->autoScrollSpeed, -20);
    harness_.Step(10);
    EXPECT_NEAR(Position(), 0.5f, 1e-4f) << "a negative speed does not scroll";
    // Switching on uses the magnitude of the stored speed: -20 becomes 20. Switching off clears
    // the live speed and keeps the stored one.
    loop->SetAutoScroll(true);
    EXPECT_EQ(loop->autoScrollSpeed, 20);
    loop->SetAutoScroll(false);
    EXPECT_EQ(loop->autoScrollSpeed, 0);
    EXPECT_EQ(loop->StoredSpeed(), 20);
    loop->SetAutoScroll(true);
    harness_.Step(60);
    EXPECT_NEAR(Position(), 0.5f - 20.0f / 600, 1e-3f);
}

// At 0.011 the view is just outside the threshold; the first frame takes it to about 0.0096 and
// starts the pause.
TEST_F(EndlessScrollViewTest, APauseCutShortByDeactivationIsUndoneOnReactivation) {
    EndlessScrollView* loop = Build(ScrollDirection::Vertical, false, 0.011f);
    harness_.Step();
    ASSERT_TRUE(loop->IsPausing());
    view_->GetSceneObject()->SetActive(false);
    harness_.StepSeconds(4);
    view_->GetSceneObject()->SetActive(true);
    // Checked before any frame is stepped, so the reactivation itself has to restore the view and
    // its speed.
    EXPECT_FALSE(loop->IsPausing());
    EXPECT_TRUE(scroll_->Enabled());
    EXPECT_EQ(loop->autoScrollSpeed, 50);
    // Still at the bottom end, so the loop carries on with a fresh pause there.
    harness_.Step();
    EXPECT_TRUE(loop->IsPausing());
    // The full 180 frames: nothing of the interrupted pause is carried over.
    EXPECT_NEAR(FramesUntilPausing(loop, false), 180, 1);
    EXPECT_NEAR(Position(), 0.99f, 1e-4f);
}

}  // namespace
}  // namespace shell::test
