/*
 * Tests the board scroll that keeps the lowest row of bubbles at a steady height. A request locks
 * the input, waits half a second, then moves bubbles, top line, leaves and cell positions together
 * and saves the offset in preferences. The board may not sink past a limit line taken from the
 * main camera; reaching it pins the board until a restart. Most tests start a board, edit it, take
 * a snapshot, request a scroll and compare positions after a measured time.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/game/scroll/GameScroll.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/app/game/gameplay/LogicBoard.h"

namespace game::testing {
namespace {

// The vertical distance between neighbouring rows, 0.85 here, so a scroll by two rows moves the
// board 1.7 units.
constexpr float RowStep = GameplayConstants::TileHeightMultiplier;  // tiles of one unit

// A real board scroll in front of the headless game logic, under a main camera that shows
// 20 units of height around y 0: the board is anchored at y 2 and the limit line lies at 1.75.
class ScrollBoard : public LogicBoard {
protected:
    // The base set-up has to run first, because screen and logic are used below.
    void SetUp() override {
        LogicBoard::SetUp();
        engine::SceneObject* eye = harness.Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        gameScroll = screen->GetSceneObject()->AddComponent<GameScroll>();
        gameScroll->gameScreen = screen;
        // Lets the game logic request scrolls itself, so a landed shot moves the board without the
        // test calling PerformScroll.
        logic->gameScroll = gameScroll;
    }

    // Draws the board as the game screen lays it out (unscrolled, the top line 0.6 and the leaves
    // one tile above row 0), then hands it to the scroll over the stale offset of an earlier play.
    void Start(const std::vector<std::string>& rows, std::vector<int> leafColumns = {}) {
        // Cell positions are computed with the saved offset, so it must be gone before the board
        // is drawn. The 5 written after drawing plays the leftover of an earlier game, which
        // SetGameInfo has to set back to 0.
        harness.Prefs().DeleteKey(GameScroll::ScrolledHeightKey);
        Draw(rows, leafColumns);
        harness.Prefs().SetFloat(GameScroll::ScrolledHeightKey, 5);
        const float top = (*positions)[0][0].y;
        // The line is reused by later starts in the same test. A test that destroys it must also
        // clear this pointer, or the next start would use a dead object.
        if (!topLine) topLine = harness.Create("TopLine");
        topLine->GetTransform()->SetPosition({0, top + GameScroll::TopLineOffset, 0});
        for (int c : leafColumns)
            (*leaves)[static_cast<size_t>(c)]->GetTransform()->SetPosition(
                {(*positions)[0][static_cast<size_t>(c)].x, top + GameScroll::LeafOffset, 0});
        gameScroll->SetGameInfo(level, layout.TileHeight, positions, topLine, leaves);
        Snapshot();
    }

    // Remembers where everything is, to measure the next scroll agains
    void Snapshot() {
        // Take the snapshot after editing the board: cells emptied earlier are then left out, and
        // added bubbles are measured too.
        bubbleY.clear();
        for (const auto& row : level->Tiles)
            for (const auto& cell : row)
                if (cell) bubbleY.emplace_back(cell.Get(), cell->GetTransform()->Position().y);
        lineY = topLine->GetTransform()->Position().y;
        leafY.clear();
        for (const auto& leaf : *leaves)
            if (leaf) leafY.emplace_back(leaf.Get(), leaf->GetTransform()->Position().y);
        positionY.clear();
        // An empty row is noted as 0 to keep the indexes in step with the rows; it has no cells to
        // compare later.
        for (const auto& row : *positions) positionY.push_back(row.empty() ? 0 : row[0].y);
    }

    // Every board object and cell position moved by dy since the snapshot, and new cells are
    // placed where the board now is.
    void ExpectMovedBy(float dy) {
        for (auto [bubble, y] : bubbleY)
            EXPECT_NEAR(bubble->GetTransform()->Position().y, y + dy, 1e-4) << bubble->Row;
        EXPECT_NEAR(topLine->GetTransform()->Position().y, lineY + dy, 1e-4);
        for (auto [leaf, y] : leafY) EXPECT_NEAR(leaf->GetTransform()->Position().y, y + dy, 1e-4);
        for (int r = 0; r < static_cast<int>(positions->size()); ++r) {
            const auto& row = (*positions)[static_cast<size_t>(r)];
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                EXPECT_NEAR(row[static_cast<size_t>(c)].y, positionY[static_cast<size_t>(r)] + dy,
                            1e-4);
                // The position formula must agree with the moved cells, otherwise a bubble placed
                // after a scroll would sit off the grid.
                EXPECT_NEAR(LevelUtils::CalculatePosition(layout, r, c).y,
                            row[static_cast<size_t>(c)].y, 1e-4);
            }
        }
    }

    void Clear(int row) {
        for (auto& cell : level->Tiles[static_cast<size_t>(row)]) {
            // Hide the object before dropping the reference, as the cell is the way to reach it
            // here.
            if (cell) cell->GetSceneObject()->SetActive(false);
            cell = nullptr;
        }
    }

    [[nodiscard]] float ScrolledHeight() {
        // The fallback of -99 keeps a missing key from passing as the valid offset 0.
        return harness.Prefs().GetFloat(GameScroll::ScrolledHeightKey, -99);
    }

    engine::Camera* camera = nullptr;
    GameScroll* gameScroll = nullptr;
    engine::SceneObject* topLine = nullptr;
    std::vector<std::pair<Bubble*, float>> bubbleY;
    float lineY = 0;
    std::vector<std::pair<engine::SceneObject*, float>> leafY;
    std::vector<float> positionY;
};

// Six filled rows, 0 to 5, and two empty ones, so a bubble can be placed in row 6 to make the
// board one row deeper.
const std::vector<std::string> TallBoard = {"R R R R", "G G G", "R R R R", "G G G",
                                            "R R R R", "G G G", ". . . .", ". . ."};

// The board moves by the change in its lowest filled row. Filling row 6 lowers that row from 5 to
// 6, so the board rises by 0.85; clearing rows 5 and 4 leaves row 3 lowest, so it sinks by 1.7.
TEST_F(ScrollBoard, FollowsTheLowestRowHalfASecondAfterTheRequest) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        int rows;
    };
    const Case cases[] = {
        {"one row lower", [this] { Place(Make("B"), 6, 0); }, 1},
        {"lowest row unchanged", [] {}, 0},
        {"two bottom rows cleared",
         [this] {
             Clear(5);
             Clear(4);
         },
         -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(TallBoard, {0, 2});
        c.edit();
        Snapshot();
        const float dy = static_cast<float>(c.rows) * RowStep;

        gameScroll->PerformScroll();
        EXPECT_TRUE(screen->IsInputLocked());
        // Just short of the half-second wait: nothing may have moved yet. The steps below reach
        // 0.55 s, during the move, and 0.61 s, after it.
        harness.StepSeconds(0.49);
        ExpectMovedBy(0);
        // Zero rather than 5 shows that the start discarded the leftover offset.
        EXPECT_FLOAT_EQ(ScrolledHeight(), 0);
        harness.StepSeconds(0.06);  // the move has started but not ended
        EXPECT_TRUE(screen->IsInputLocked());
        harness.StepSeconds(0.06);
        EXPECT_FALSE(screen->IsInputLocked());
        ExpectMovedBy(dy);
        EXPECT_NEAR(ScrolledHeight(), dy, 1e-5);
        EXPECT_FALSE(gameScroll->IsScrollDisabled());
        // The scroll remembers the new lowest row, against which the next request is measured.
        EXPECT_EQ(gameScroll->PrevLevelGround(), level->GetGround());
    }
}

// Here the scroll is requested by the game logic when the shot lands, not by the test.
TEST_F(ScrollBoard, ShotBelowTheLowestRowRaisesTheBoardAndItsCell) {
    Start(TallBoard);
    const float row0 = At(0, 0)->GetTransform()->Position().y;
    Bubble* shot = Make("B");
    LandAt(shot, 6, 0, 5, 0);
    Settle(2);
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_NEAR(ScrolledHeight(), RowStep, 1e-5);
    EXPECT_NEAR(At(0, 0)->GetTransform()->Position().y, row0 + RowStep, 1e-4);
    EXPECT_EQ(At(6, 0), shot);
    // The landed bubble must have moved along with its cell and match the position formula, though
    // it joined the board just before the scroll.
    EXPECT_NEAR(shot->GetTransform()->Position().y, (*positions)[6][0].y, 1e-4);
    EXPECT_NEAR(shot->GetTransform()->Position().y, LevelUtils::CalculatePosition(layout, 6, 0).y,
                1e-4);
}

TEST_F(ScrollBoard, DescentThatWouldPassTheLimitPinsTheTopRowUntilRestart) {
    // The top row starts at 3.15; two rows down would put it at 1.45, below the line at 1.75.
    Start({"R R R R", "G G G", "R R R R", "G G G"}, {1});
    // With the camera at y 0 and a half-height of 10, the screen point lies 4 units up; taking off
    // the height adjustment of 2.25 gives 1.75.
    const float limit = GameScroll::LimitLine();
    ASSERT_FLOAT_EQ(limit, 1.75f);
    // Row 1 is left as the lowest, which asks for a descent of two rows.
    Clear(3);
    Clear(2);
    gameScroll->PerformScroll();
    harness.StepSeconds(0.61);

    EXPECT_TRUE(gameScroll->IsScrollDisabled());
    EXPECT_FALSE(screen->IsInputLocked());
    // The other rows keep their spacing below the pinned one: row 0 at 1.75 and row 1 at 1.75 -
    // 0.85 = 0.9.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < level->RowWidth(r); ++c)
            EXPECT_NEAR(At(r, c)->GetTransform()->Position().y, limit - r * RowStep, 1e-4);
    EXPECT_NEAR(topLine->GetTransform()->Position().y, limit + GameScroll::TopLineOffset, 1e-4);
    EXPECT_NEAR((*leaves)[1]->GetTransform()->Position().y, limit + GameScroll::LeafOffset, 1e-4);
    // Compared exactly, without a tolerance: the top cells take the limit itself as their height.
    for (const engine::Vec2& p : (*positions)[0]) EXPECT_EQ(p.y, limit);
    EXPECT_NEAR((*positions)[1][0].y, limit - RowStep, 1e-4);
    // The saved offset is the distance really moved, 1.75 - 3.15 = -1.4, not the -1.7 that was
    // asked for.
    EXPECT_NEAR(ScrolledHeight(), limit - 3.15f, 1e-4);

    // Pinned: a request only holds the input for half a second, even when the board grows.
    Place(Make("B"), 2, 0);
    // Taken with the new bubble in place, so that it too is checked for staying still.
    Snapshot();
    const float pinnedHeight = ScrolledHeight();
    gameScroll->PerformScroll();
    harness.StepSeconds(0.45);
    EXPECT_TRUE(screen->IsInputLocked());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(screen->IsInputLocked());
    // Altogether 0.75 s, later than an ordinary scroll would have ended, so a late move would be
    // noticed.
    harness.StepSeconds(0.2);
    ExpectMovedBy(0);
    EXPECT_FLOAT_EQ(ScrolledHeight(), pinnedHeight);

    // A restart enables scrolling again from a zero offse
    gameScroll->Reset();
    // Reset comes before the new board is handed over. Three rows are filled and row 3 is empty,
    // so the bubble placed there makes the board one row deeper.
    Start({"R R R R", "G G G", "R R R R", ". . ."});
    EXPECT_FALSE(gameScroll->IsScrollDisabled());
    EXPECT_FLOAT_EQ(ScrolledHeight(), 0);
    Place(Make("B"), 3, 0);
    Snapshot();
    gameScroll->PerformScroll();
    harness.StepSeconds(0.61);
    ExpectMovedBy(RowStep);
}

// A new request starts the wait again. The first would have been moving 0.6 s after it was made,
// but the board stays still, and the single move comes half a second after the second request.
TEST_F(ScrollBoard, LaterRequestReplacesAPendingOneAndKeepsTheLock) {
    Start(TallBoard);
    gameScroll->PerformScroll();
    harness.StepSeconds(0.3);
    Place(Make("B"), 6, 0);
    Snapshot();
    gameScroll->PerformScroll();
    harness.StepSeconds(0.3);  // the first request's time has passed
    ExpectMovedBy(0);
    EXPECT_TRUE(screen->IsInputLocked());
    harness.StepSeconds(0.31);
    EXPECT_FALSE(screen->IsInputLocked());
    // One row in total: the two requests do not add up.
    ExpectMovedBy(RowStep);
    EXPECT_NEAR(ScrolledHeight(), RowStep, 1e-5);
}

TEST_F(ScrollBoard, VoidChainKeepsTheInputLockedAcrossTheScroll) {
    Start(TallBoard);
    logic->IsChainingVoids = true;
    gameScroll->PerformScroll();
    // Well past the 0.61 s by which a scroll is over, so what still holds the lock is the chain
    // flag.
    harness.StepSeconds(1);
    EXPECT_TRUE(screen->IsInputLocked());
    logic->IsChainingVoids = false;
}

// Whatever the scroll is lacking, the lock taken by a request must be given back, or the player
// could no longer shoot.
TEST_F(ScrollBoard, InputIsReleasedWithoutABoardOrTopLine) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // The order matters: the first case needs a scroll that has not been given a level, and the
    // later ones start a board.
    const Case cases[] = {
        {"request before the level is set up", [] {}},
        {"top line destroyed during the move",
         [this] {
             Start(TallBoard);
             gameScroll->PerformScroll();
             // Far enough to be inside the move, so the line vanishes while it is being shifted.
             // The loop then makes a second request without it.
             harness.StepSeconds(0.55);
             engine::Engine::DestroyImmediate(topLine);
             // Makes the start in the next case create a new line.
             topLine = nullptr;
         }},
        {"cell positions emptied",
         [this] {
             Start(TallBoard);
             positions->clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        gameScroll->PerformScroll();
        EXPECT_TRUE(screen->IsInputLocked());
        // Longer than the wait and the move together.
        harness.StepSeconds(0.7);
        EXPECT_FALSE(screen->IsInputLocked());
    }
}

TEST(GameScroll, LimitLineIsSevenTenthsUpTheMainCameraLessTheAdjustment) {
    engine::testing::Harness harness;
    // With no main camera the screen point counts as 0, leaving just the adjustment, -2.25.
    EXPECT_FLOAT_EQ(GameScroll::LimitLine(), -GameplayConstants::HeightAdjustment);
    engine::SceneObject* eye = harness.Create("Main Camera");
    eye->SetTag("MainCamera");
    // Moving the camera to y 3 and halving its size shows that both enter the result: 3 + 2 - 2.25
    // = 2.75.
    eye->GetTransform()->SetPosition({0, 3, -10});
    eye->AddComponent<engine::Camera>()->orthographicSize = 5;
    // Screen y 0.7 of the height is 0.4 of the half-height above the centre.
    EXPECT_FLOAT_EQ(GameScroll::LimitLine(), 3 + 0.4f * 5 - GameplayConstants::HeightAdjustment);
}

}  // namespace
}  // namespace game::testing
