/*
 * Plays short scenes on boards drawn from text and checks what survives and how the play ends:
 * boosters and their chains first, then wins, losses, restarts and waiting. Most tests draw a
 * board, land a shot, let simulated time run and then read the occupancy, the game state and the
 * recording fakes. Goals are counted from collected-bubble events, so a decision can only be right
 * once pops and falls have raised theirs. The fakes keep counting from one case of a table to the
 * next, which is why the loops compare differences or zero them first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game/bubbles/ColorBubble.h"
#include "app/game/events/EventManager.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/gameplay/LevelGoal.h"
#include "tests/app/game/gameplay/LogicBoard.h"

namespace game::testing {
namespace {

using BoosterTest = LogicBoard;

// The text left after each shot tells apart the cell a booster works from and how far it reaches.
// Row 1 is shifted by half a cell, so (1, c) touches (0, c) and (0, c + 1); the expected boards
// follow from that.
TEST_F(BoosterTest, EachBoosterClearsItsReach) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::optional<PurchasableBoosterBubbleType> playerBooster;  // else a red shot
        bool energy;
        // The shot is put at the centre of (row, column) and reported as having touched the bubble
        // at (touchedRow, touchedColumn).
        int row, column, touchedRow, touchedColumn;
        std::string after;
        // How many times the logic must report a special shot to the player: 1 for a booster that
        // was shot, 0 when a red shot sets off one that was on the board.
        int specialShots;
    };
    // The circle bomb works from its landing cell: (1, 1) touches (0, 1) and (0, 2), so the outer
    // two stay, whereas a reach around the touched (0, 1) would have taken (0, 0). The rainbow
    // clears the same cells for another reason: the touched blues form a group of two, too small
    // for a normal match. Energy landing at (1, 0) reaches (0, 0) and (0, 1) in one step and (0,
    // 2) in the second, which leaves columns 3 and 4.
    const Case cases[] = {
        // The bomb fires, consumes the shot and makes no red match; the cloud keeps its cover.
        {"board bomb",
         {"R R * G", "Gc . .", ". . . ."},
         {},
         false,
         1,
         1,
         0,
         2,
         "X...\nX..\n....\n",
         0},
        {"board horizontal bomb",
         {"G H G G", ". B .", ". . . ."},
         {},
         false,
         1,
         0,
         0,
         1,
         "....\n...\n....\n",
         0},
        {"player circle bomb",
         {"G B Y G", ". . .", ". . . ."},
         PurchasableBoosterBubbleType::CircleBomb,
         false,
         1,
         1,
         0,
         1,
         "X..X\n...\n....\n",
         1},
        {"player rainbow takes the touched group of any size",
         {"G B B G", ". . .", ". . . ."},
         PurchasableBoosterBubbleType::RainbowBubble,
         false,
         1,
         1,
         0,
         1,
         "X..X\n...\n....\n",
         1},
        {"energy clears two steps through occupied cells",
         {"G G G G G", ". . . .", ". . . . ."},
         std::nullopt,
         true,
         1,
         0,
         0,
         0,
         "...XX\n....\n.....\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.board);
        // The fake player is shared by the whole table and its counter is not cleared, so the case
        // is judged by the increase.
        const int before = player->specialShots;
        // Energy wins over a player booster and a plain red shot is the fallback; both board cases
        // leave the two fields unset and so get the red one.
        Bubble* shot = c.energy          ? MakeEnergy()
                       : c.playerBooster ? MakePlayerBooster(*c.playerBooster)
                                         : Make("R");
        LandAt(shot, c.row, c.column, c.touchedRow, c.touchedColumn);
        Settle();
        EXPECT_EQ(Occupancy(), c.after);
        EXPECT_EQ(player->specialShots - before, c.specialShots);
        // A consumed shot must be switched off, not merely missing from the board; the energy case
        // is left out of this check.
        if (!c.energy) {
            EXPECT_FALSE(shot->GetSceneObject()->ActiveSelf());
        }
    }
}

// Landing at (1, 1), the shot touches the bomb at (0, 2), whose reach is (0, 1), (0, 3) and the
// shot. The clouded green keeps its support through the red at (0, 0), so it has no reason to fall
// either.
TEST_F(BoosterTest, BombKeepsTheNeighbouringCloudAndIronStays) {
    // The cloud at (1, 0) touches the shot but lies outside the bomb's reach.
    Draw({"R R * I", "Gc . .", ". . . ."});
    // The pointer is taken before the shot so that the check below proves the same bubble is still
    // there, not another one in its cell.
    auto* clouded = dynamic_cast<ColorBubble*>(At(1, 0));
    ASSERT_NE(clouded, nullptr);
    LandAt(Make("R"), 1, 1, 0, 2);
    Settle();
    EXPECT_EQ(At(1, 0), clouded);
    EXPECT_EQ(clouded->CoverType, CoverType::Cloud);
    EXPECT_NE(At(0, 3), nullptr) << "iron cannot be destroyed";
    // The two are the shot and (0, 1). A colour match would have run on to (0, 0) and given 3.
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Red), 2);
}

// A shot that reaches the top line has no touched bubble to name a row, so the booster must take
// row 0 by itself. The second half makes sure that this special case does not leak into the
// following shot.
TEST_F(BoosterTest, HorizontalBoosterThroughTheTopLineClearsTheTopRow) {
    Draw({"G B . Y", ". . .", ". . . ."});
    Bubble* shot = MakePlayerBooster(PurchasableBoosterBubbleType::HorizontalBomb);
    const engine::Vec2 cell = LevelUtils::CalculatePosition(layout, 0, 2);
    // The shot stands 0.3 above the centre of the free cell (0, 2), as if it had gone past the row
    // to the line. Land is bypassed here, so the last shot has to be set by hand before the logic
    // is called.
    shot->GetTransform()->SetPosition({cell.x, cell.y + 0.3f, 0});
    player->lastShot = shot;
    logic->HandleTopRowMatches(shot);
    Settle();
    EXPECT_EQ(Occupancy(), "....\n...\n....\n");

    // The top-contact flag belonged to that shot: the next booster uses the bubble it touched.
    Draw({"G B Y G", ". Y .", ". . R ."});
    Bubble* next = MakePlayerBooster(PurchasableBoosterBubbleType::HorizontalBomb);
    // The shot comes to row 2 but touches (1, 1), and it is the touched row that must go. With a
    // stale top-contact flag row 0 would be cleared instead.
    LandAt(next, 2, 0, 1, 1);
    Settle();
    EXPECT_EQ(Occupancy(), "XXXX\n...\n....\n") << "row 1 cleared, then (2, 2) fell";
}

TEST_F(BoosterTest, BoostersSetEachOtherOff) {
    // The shot sets off the bomb at (0, 1), whose reach holds the horizontal bomb at (1, 1); that
    // one clears row 1 when it is destroyed.
    Draw({". * G G", "B H B", ". . . ."});
    LandAt(Make("R"), 0, 0, 0, 1);
    Settle();
    // The blue at (1, 2) proves the chain: it is outside the first bomb's reach and still hangs
    // from (0, 3), so only the horizontal bomb can have removed it.
    EXPECT_EQ(Occupancy(), "...X\n...\n....\n");
}

TEST_F(BoosterTest, AChainedColourBombTakesTheColourOfTheShot) {
    // The red shot sets off the bomb at (0, 1); the colour bomb at (0, 2) in its reach goes off in
    // turn and takes every red on screen (the one at (0, 4)), not the greens.
    Draw({". * C . R G", ". . . . .", ". . . . . ."});
    // The colour bomb takes only bubbles marked as seen, and Draw puts new ones on the board, so
    // the marking has to be repeated after each Draw. The shot is made later and needs no mark,
    // since (1, 0) lies in the reach of the first bomb.
    ShowOnScreen();
    LandAt(Make("R"), 1, 0, 0, 1);
    Settle();
    EXPECT_EQ(Occupancy(), ".....X\n.....\n......\n");
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Red), 2) << "the shot and (0, 4)";
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Green), 0);

    // The next shot is green: the same lay-out now loses its greens and keeps its red.
    Draw({". * C . R G", ". . . . .", ". . . . . ."});
    ShowOnScreen();
    LandAt(Make("G"), 1, 0, 0, 1);
    Settle();
    EXPECT_EQ(Occupancy(), "....X.\n.....\n......\n");
}

using OutcomeTest = LogicBoard;

// A win moves "next_level" only when the level played is the stored frontier, and then to the
// level plus two: 5 gives 7, 1 gives 3. A missing key counts as 1, so level 1 moves the frontier
// with nothing stored, while level 2 leaves the key absent. "unlocked_next_level" is written in
// both situations, with 2 or 0.
TEST_F(OutcomeTest, WinStoresTheProgressionFrontier) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        int level;
        int nextLevel;  // -1: absent
        int unlocked;
    };
    const Case cases[] = {
        {"frontier level 5", 5, 5, 7, 2},
        {"an earlier level", 7, 3, 7, 0},
        {"first level, nothing stored", std::nullopt, 1, 3, 2},
        {"first level, 1 stored", 1, 1, 3, 2},
        {"level 2 with nothing stored", std::nullopt, 2, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlive a case, and the first and last cases depend on which keys exist, so
        // each one starts from an empty store.
        harness.Prefs().DeleteAll();
        if (c.stored) harness.Prefs().SetInt("next_level", *c.stored);
        Draw({"R . . .", ". . .", ". . . ."});
        info->Number = c.level;
        // A decision is final for the play in which it was made, so the shared logic needs Reset
        // and then StartGame before it can win again.
        logic->Reset();
        logic->StartGame();
        // The drawn level has no goals, and an empty list counts as complete, so this wins at
        // once.
        logic->CheckGoals();
        EXPECT_TRUE(logic->GameWon);
        EXPECT_FALSE(logic->GameStarted);
        if (c.nextLevel < 0) {
            EXPECT_FALSE(harness.Prefs().HasKey("next_level"));
        } else {
            EXPECT_EQ(harness.Prefs().GetInt("next_level"), c.nextLevel);
        }
        // The default of -1 keeps a key that was never written apart from a stored 0.
        EXPECT_EQ(harness.Prefs().GetInt("unlocked_next_level", -1), c.unlocked);
    }
}

// With the goals met, the player's remaining bubbles decide between the popup and the closing
// sequence. With goals open, the play goes on while more than one bubble is left or one is
// waiting; a count of 1 with nothing waiting already loses.
TEST_F(OutcomeTest, EndOfShotDecision) {
    struct Case {
        const char* name;
        bool goalsDone;
        // Becomes the answer of NumBubblesLeft, while the next field becomes that of
        // HasBubblesLeftToShoot; the logic needs both to tell the last two cases apart.
        int left;
        bool waiting;
        bool won, lost, winPopup, losePopup;
        // Expected number of level-completed animations and also of end-of-game sequences, since
        // the two must start together.
        int levelCompleted;
    };
    const Case cases[] = {
        {"win with one left opens the win popup", true, 1, false, true, false, true, false, 0},
        {"win with four left counts them down first", true, 4, true, true, false, false, false, 1},
        {"goals open, two left: next turn", false, 2, false, false, false, false, false, 0},
        {"goals open, one waiting: next turn", false, 1, true, false, false, false, false, 0},
        {"goals open, nothing left: lost", false, 1, false, false, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw({"R . . .", ". . .", ". . . ."});
        info->Goals = {CollectBubblesGoal{ColorBubbleType::Red, 1}};
        logic->Reset();
        logic->StartGame();
        // The fakes are not touched by Reset, so what the previous case recorded is wiped here.
        screen->winPopupOpened = screen->losePopupOpened = false;
        screen->levelCompletedAnimations = 0;
        player->endSequences = 0;
        player->left = c.left;
        player->waiting = c.waiting;
        // The goal is met by an event alone, without a pop on the board. It has to come after
        // Reset, which would zero the count again.
        if (c.goalsDone) EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 1});
        logic->CheckGoals();
        // No frame is stepped after CheckGoals, so both the decision and the opening of a popup
        // must happen within that call.
        EXPECT_EQ(logic->GameWon, c.won);
        EXPECT_EQ(logic->GameLost, c.lost);
        EXPECT_EQ(logic->GameStarted, !(c.won || c.lost));
        EXPECT_EQ(screen->winPopupOpened, c.winPopup);
        EXPECT_EQ(screen->losePopupOpened, c.losePopup);
        EXPECT_EQ(screen->levelCompletedAnimations, c.levelCompleted);
        EXPECT_EQ(player->endSequences, c.levelCompleted);
    }
}

// With no bubble left and the goal open the first check loses. The goal is then met too late, and
// a second check must not turn the loss into a win.
TEST_F(OutcomeTest, DecisionsAreFinalUntilTheLevelRestarts) {
    Draw({"R . . .", ". . .", ". . . ."});
    player->left = 0;
    player->waiting = false;
    info->Goals = {CollectBubblesGoal{ColorBubbleType::Red, 1}};
    logic->CheckGoals();
    ASSERT_TRUE(logic->GameLost);
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 1});
    logic->CheckGoals();
    EXPECT_FALSE(logic->GameWon);

    // The fake screen only counts these calls and rebuilds nothing, so what changes on the logic
    // is the work of RestartGame alone: it starts the play but leaves the loss standing.
    // ContinueGame is what clears it, and it informs both the screen and the player.
    logic->RestartGame();
    EXPECT_EQ(screen->restarted, 1);
    EXPECT_EQ(screen->initialized, 1);
    EXPECT_TRUE(logic->GameStarted);
    EXPECT_TRUE(logic->GameLost) << "restart leaves the reset to the screen's clean-up";
    logic->ContinueGame();
    EXPECT_FALSE(logic->GameLost);
    EXPECT_EQ(screen->continued, 1);
    EXPECT_EQ(player->continued, 1);
}

// Guards against routines of the old play that would still be popping bubbles or holding the lock
// after a restart.
TEST_F(OutcomeTest, ARestartMidPlayFreesTheInputAndEndsThePreviousPlaysResolution) {
    // A shot has landed on a match and its pops are under way; a restart comes (the pause
    // popup's, a replay, or the logic's own) before they are over.
    Draw({"R R . G", ". . .", ". . . ."});
    screen->locked = true;
    LandAt(Make("R"), 1, 0, 0, 0);
    // Long enough for the snap to end and the resolution to begin, but short of the pop at (0, 0),
    // which comes 0.13 s after that beginning.
    harness.StepSeconds(0.08);
    ASSERT_GT(logic->ActivePopResolutions(), 0);
    Bubble* left = At(0, 0);
    ASSERT_NE(left, nullptr);

    logic->RestartGame();
    EXPECT_FALSE(screen->locked) << "a restarted play starts with the input free";
    EXPECT_EQ(logic->ActivePopResolutions(), 0);
    // Gives an old routine that was left running ample time to do its harm. The fake screen builds
    // no new board, so the bubble remembered above must still be in its cell and active.
    Settle();
    // The old play's pops would take bubbles that the pools hand to the new board.
    EXPECT_EQ(At(0, 0), left);
    EXPECT_TRUE(left->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(screen->locked);
}

// The player has nothing left when the shot lands, so a check made before the pops would lose. Two
// reds on the board and the shot make the 3 that the goal asks for, which shows that the decision
// waits for the last pop.
TEST_F(OutcomeTest, ALastShotThatMatchesWinsThroughTheCascade) {
    Draw({"R R . .", ". . .", ". . . ."});
    info->Goals = {CollectBubblesGoal{ColorBubbleType::Red, 3}};
    player->left = 0;
    player->waiting = false;
    LandAt(Make("R"), 1, 0, 0, 0);
    Settle();
    EXPECT_TRUE(logic->GameWon);
    EXPECT_FALSE(logic->GameLost);
    EXPECT_TRUE(screen->winPopupOpened);
}

// The wait has two things to outlast here: the pops, and the lock that the scroll holds for
// another 0.5 s. Afterwards the colours offered to the player must match the board.
TEST_F(OutcomeTest, BoardSettledWaitsForLockChainsAndPops) {
    Draw({"R R . G", ". . .", ". . . ."});
    bool settled = false;
    // The lambda is kept in a named local because its coroutine reads the captures through the
    // lambda object, which must live until the routine has finished.
    auto waiter = [&]() -> engine::Routine {
        co_await logic->WaitForBoardSettledAndRefreshAvailableColors();
        settled = true;
    };
    // The shot takes the input lock; the scroll after the resolution gives it back.
    screen->LockInput();
    LandAt(Make("R"), 1, 0, 0, 0);
    screen->StartRoutine(waiter());
    harness.StepSeconds(0.3);
    EXPECT_FALSE(settled) << "the pops are still running";
    ASSERT_TRUE(harness.StepUntil([&] { return settled; }, 400));
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_EQ(logic->ActivePopResolutions(), 0);
    // The reds are gone and the green at (0, 3) is the one bubble left, so the refresh must leave
    // a single pool to draw the next shots from.
    ASSERT_EQ(factory->ShootingColorBubblePrefabs.size(), 1u);
    EXPECT_EQ(factory->ShootingColorBubblePrefabs[0].Get(),
              bubblePool->GetColorBubblePool(ColorBubbleType::Green));
}

TEST_F(OutcomeTest, TheFallOfACutOffGroupLeadsToTheDecision) {
    // The last shot pops three reds and cuts the green off; only its fall can complete the goal,
    // so the decision must follow the fall.
    struct Case {
        const char* name;
        int greensWanted;
        bool won, lost;
    };
    const Case cases[] = {
        {"the fall completes the goal", 1, true, false},
        {"the fall leaves it open with nothing to shoot", 2, false, true},
    };
    // The green at (1, 1) hangs from (0, 1) only, as (0, 2) is empty, so it loses its hold when
    // the reds pop. Its fall counts as one collected green: enough for a goal of 1, a loss for a
    // goal of 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw({"R R . .", ". G .", ". . . ."});
        info->Goals = {CollectBubblesGoal{ColorBubbleType::Green, c.greensWanted}};
        logic->Reset();
        logic->StartGame();
        screen->winPopupOpened = screen->losePopupOpened = false;
        // One left and none waiting is the state in which an open goal loses, so a check made
        // before the fall would fail the first case.
        player->left = 1;
        player->waiting = false;
        LandAt(Make("R"), 1, 0, 0, 0);
        Settle();
        EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Green), 1);
        EXPECT_EQ(logic->GameWon, c.won);
        EXPECT_EQ(logic->GameLost, c.lost);
        EXPECT_EQ(screen->winPopupOpened, c.won);
        EXPECT_EQ(screen->losePopupOpened, c.lost);
    }

    // A fall resolution on its own decides too.
    Draw({"R . . .", ". G .", ". . . ."});
    info->Goals = {CollectBubblesGoal{ColorBubbleType::Green, 1}};
    logic->Reset();
    logic->StartGame();
    // The second argument marks a fall; the pop test below passes false. The win is expected
    // without stepping a frame.
    logic->DestroyTiles({At(1, 1)}, true, true);
    EXPECT_TRUE(logic->GameWon);
}

TEST_F(OutcomeTest, BoardSettledWaitsForRunningPopsWithoutAnyLock) {
    // Nothing holds the input while the pops run; only the count of pop resolutions keeps the
    // next bubble waiting.
    Draw({"R R R G", ". . .", ". . . ."});
    // No shot lands in this test, so (0, 0) is named as the last shot by hand before the pops are
    // started.
    player->lastShot = At(0, 0);
    bool settled = false;
    auto waiter = [&]() -> engine::Routine {
        co_await logic->WaitForBoardSettledAndRefreshAvailableColors();
        settled = true;
    };
    logic->DestroyTiles({At(0, 0), At(0, 1), At(0, 2)}, false, true);
    screen->StartRoutine(waiter());
    harness.StepSeconds(0.1);
    // Shows that the input is free at the very moment when the waiter is still held, so the lock
    // cannot be what holds it.
    ASSERT_FALSE(screen->IsInputLocked());
    EXPECT_EQ(logic->ActivePopResolutions(), 1);
    EXPECT_FALSE(settled);
    ASSERT_TRUE(harness.StepUntil([&] { return settled; }, 400));
    EXPECT_EQ(logic->ActivePopResolutions(), 0);
    EXPECT_EQ(Occupancy(), "...X\n...\n....\n");
}

}  // namespace
}  // namespace game::testing
