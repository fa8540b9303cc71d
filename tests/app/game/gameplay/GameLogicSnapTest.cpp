/*
 * Follows a shot from contact to rest and on to the match it may cause. The snap tests check which
 * cell is chosen, what happens around it and what is done when there is none; the match tests
 * check the timing, counting and scoring of the pops. The board cell is assigned inside the
 * contact call, while movement, shake, pops and scroll need simulated time, so the order of checks
 * and steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/bubbles/ColorBubble.h"
#include "app/game/gameplay/GameLogic.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/app/game/gameplay/LogicBoard.h"

namespace game::testing {
namespace {

using SnapTest = LogicBoard;

// Where a shot settles: the free cell nearest to it at or around the touched cell.
TEST_F(SnapTest, ShotSettlesInTheNearestFreeCell) {
    // The touched bubble is (0, 1), and its left neighbour (0, 0) is taken. The free cells around
    // it are therefore (0, 2), (1, 0) and (1, 1), and each offset lies closest to a different one.
    struct Case {
        const char* name;
        engine::Vec2 offset;  // from the touched bubble's centre
        int row, column;
    };
    const Case cases[] = {
        {"below left", {-0.3f, -0.8f}, 1, 0},
        {"below right", {0.3f, -0.8f}, 1, 1},
        {"beside", {0.9f, 0}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw({"R R . .", ". . .", ". . . ."});
        Bubble* shot = Make("G");
        ASSERT_NE(At(0, 1), nullptr);
        const engine::Vec3 touched = At(0, 1)->GetTransform()->Position();
        // The shot is green among reds, so it makes no match and stays where it settles.
        Land(shot, {touched.x + c.offset.x, touched.y + c.offset.y}, 0, 1);
        EXPECT_EQ(shot->Row, c.row);
        EXPECT_EQ(shot->Column, c.column);
        EXPECT_EQ(At(c.row, c.column), shot);
        // Row, column and tile were right before any frame ran; the visible move to the centre of
        // the cell follows and must be over within 0.06 s.
        harness.StepSeconds(0.06);
        const engine::Vec2 cell = LevelUtils::CalculatePosition(layout, c.row, c.column);
        EXPECT_NEAR(shot->GetTransform()->Position().x, cell.x, 1e-4);
        EXPECT_NEAR(shot->GetTransform()->Position().y, cell.y, 1e-4);
    }
}

// A landing in row 1 pushes the two rows above and the two below, but not row 1 itself. Row -1 is
// passed on as well although the board has none, so a receiver must cope with rows off the board.
TEST_F(SnapTest, PushesNearbyRowsShakesTheShotAndScrollsWhenTheShakeEnds) {
    Draw({"R R . .", ". . .", ". . . .", ". . ."});
    Bubble* shot = Make("G");
    LandAt(shot, 1, 0, 0, 0);
    EXPECT_EQ(screen->pushedRows, (std::vector<int>{-1, 0, 2, 3}));
    EXPECT_EQ(screen->shakes, 1);
    // The fake's shake lasts 0.35 s. The scroll must hang on its end: no request at the moment of
    // contact, exactly one after 0.4 s.
    EXPECT_EQ(scroll->requests, 0);
    harness.StepSeconds(0.4);
    EXPECT_EQ(scroll->requests, 1);
}

// Two top cells are moved to x = -1 and x = 1, with the shot at x = 0 exactly between them. The
// logic shares this position table, so the edit reaches it, and equal distances must go to column
// 2.
TEST_F(SnapTest, TopLineContactTakesTheNearestTopColumnTheLaterOnATie) {
    Draw({". . . .", ". . .", ". . . ."});
    (*positions)[0][1] = {-1, 0};
    (*positions)[0][2] = {1, 0};
    Bubble* top = Make("G");
    top->GetTransform()->SetPosition({0, 0.5f, 0});
    // The shot is really set flying, so that the contact can be seen to stop it.
    top->Shoot({0, 1});
    logic->HandleTopRowMatches(top);
    EXPECT_FALSE(top->IsShooting());
    EXPECT_EQ(top->Row, 0);
    EXPECT_EQ(top->Column, 2);
    EXPECT_EQ(At(0, 2), top);
}

// Two rows are drawn and the shot settles in row 2, just below them. The board must grow at its
// lower end to 4 rows, with the older bubbles keeping both their cells and their own row numbers.
TEST_F(SnapTest, ShotInTheSpareRowExtendsTheBoard) {
    Draw({"R . . .", "G . ."});
    Bubble* shot = Make("B");
    LandAt(shot, 2, 0, 1, 0);
    EXPECT_EQ(level->Rows, 4);
    EXPECT_EQ(At(2, 0), shot);
    ASSERT_NE(At(0, 0), nullptr);
    ASSERT_NE(At(1, 0), nullptr);
    EXPECT_EQ(At(0, 0)->Row, 0);
    EXPECT_EQ(At(1, 0)->Row, 1);
    EXPECT_EQ(level->Tiles.size(), 4u);
}

TEST_F(SnapTest, ContactWithoutAFreeCellDropsTheShotAndEndsTheTurn) {
    // Every cell around (0, 0) is taken and the cells above the top row never count.
    Draw({"R G . .", "B . .", ". . . ."});
    Bubble* shot = Make("Y");
    // Stands in for the lock taken when shooting. With no pops to wait for, the turn is handed
    // back by the scroll alone, 0.5 s after its request.
    screen->LockInput();
    logic->HandleMatches(shot, 0, 0);
    EXPECT_FALSE(shot->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(scroll->requests, 1);
    EXPECT_TRUE(harness.Logs().Contains("No free cell"));
    harness.StepSeconds(0.6);
    EXPECT_FALSE(screen->IsInputLocked());
}

using MatchTest = LogicBoard;

// The shot goes first, 0.03 s after the resolution starts, and the others follow 0.1 s apart, one
// by one even though both touch it.
TEST_F(MatchTest, ThreeOfAColourPopInRingsAroundTheShot) {
    Draw({"R R . .", ". . .", ". . . ."});
    Bubble* first = At(0, 0);
    Bubble* second = At(0, 1);
    Bubble* shot = Make("R");
    LandAt(shot, 1, 0, 0, 0);
    // The resolution starts when the snap ends; record when each bubble leaves the board.
    ASSERT_TRUE(harness.StepUntil([&] { return logic->ActivePopResolutions() == 1; }));
    const double start = engine::Time::TimeSinceStart();
    // The pointers are collected before the pops because the cells are emptied later; a popped
    // bubble is switched off but can still be asked for its state.
    std::vector<Bubble*> order = {shot, first, second};
    std::vector<double> gone(3, -1);
    while (engine::Time::TimeSinceStart() - start < 0.5) {
        harness.Step();
        for (size_t i = 0; i < 3; ++i) {
            if (gone[i] < 0 && !order[i]->GetSceneObject()->ActiveSelf())
                gone[i] = engine::Time::TimeSinceStart() - start;
        }
    }
    // A pop can only show on a frame, so it may be late by up to two frames but never early. At
    // 200 frames a second that is 0.01 s: the shot has to vanish between 0.03 s and 0.04 s.
    const double frame = harness.FrameStep();
    const double expected[] = {0.03, 0.13, 0.23};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(gone[i], expected[i] - 1e-6);
        EXPECT_LE(gone[i], expected[i] + 2 * frame + 1e-6);
    }
    EXPECT_EQ(harness.Prefs().GetInt("BubblesPopped"), 3);
    EXPECT_TRUE(combo->combos.empty());
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Red), 3);
    EXPECT_EQ(logic->GameState().Score, 3 * Score);
    // The display is handed the running total after each pop, not the 10 points of the single
    // bubble.
    EXPECT_EQ(ui->scores, (std::vector<int>{10, 20, 30}));
    Settle();
    EXPECT_EQ(logic->ActivePopResolutions(), 0);
    EXPECT_EQ(Occupancy(), "....\n...\n....\n");
}

// Two reds stay on the board and must not even create the counter. Four greens and the shot make
// five, which brings up the banner that three did not.
TEST_F(MatchTest, FewerThanThreeStickAndFiveShowTheComboBanner) {
    Draw({"R B . .", ". . .", ". . . ."});
    Bubble* shot = Make("R");
    LandAt(shot, 1, 0, 0, 0);
    Settle();
    EXPECT_EQ(Occupancy(), "XX..\nX..\n....\n");
    EXPECT_FALSE(harness.Prefs().HasKey("BubblesPopped"));

    // A stored total shows that the pops are added to it: 7 + 5 = 12.
    harness.Prefs().SetInt("BubblesPopped", 7);
    Draw({"G G G G .", ". . . .", ". . . . ."});
    Bubble* five = Make("G");
    LandAt(five, 1, 0, 0, 0);
    Settle();
    EXPECT_EQ(combo->combos, (std::vector<int>{5}));
    EXPECT_TRUE(combo->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(harness.Prefs().GetInt("BubblesPopped"), 12);
}

TEST_F(MatchTest, ScoreLabelsShowThePointsOfOneBubble) {
    Draw({"Y Y . .", ". . .", ". . . ."});
    LandAt(Make("Y"), 1, 0, 0, 0);
    // One second covers the three pops, the last of which comes about 0.23 s after the resolution
    // starts.
    Settle(1);
    int shown = 0;
    // Inactive labels are searched too, since a label may already have been handed back. The pool
    // starts without copies, so three labels mean one per bubble, and one that was never set up
    // would show -1.
    for (FakeScoreText* label : scoreTexts->GetComponentsInChildren<FakeScoreText>(true)) {
        EXPECT_EQ(label->shown, Score);
        ++shown;
    }
    EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace game::testing
