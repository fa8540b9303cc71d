/*
 * Plays regular and signing turns on the headless board and checks the launcher, the count labels
 * and the input lock after each step. Begin() initialises the bubbles and runs one frame, which
 * puts the first red bubble on the launcher of a regular level. A shot locks the input and empties
 * the launcher; the next bubble needs the input unlocked, a short delay and a game still
 * undecided. Most shots go to Away, so the tests call UnlockInput() themselves and decide when the
 * board counts as settled.
 */
#include <gtest/gtest.h>

#include "PlayerScene.h"

namespace game::testing {
namespace {

using engine::Vec2;
using PlayerTurnsTest = PlayerScene;

// A shot that meets nothing: the resolution is played by unlocking the input by hand.
constexpr Vec2 Away{0.3f, -0.4f};

TEST_F(PlayerTurnsTest, WaitingBubbleShowsItsColourOnlyUntilItIsShot) {
    Begin(3);
    ColorBubble* waiting = Waiting();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->GetSceneObject(), bubbles->PrimaryBubble());
    EXPECT_EQ(waiting->Type, ColorBubbleType::Red);
    ExpectAt(waiting->GetSceneObject(), launcher);
    EXPECT_EQ(waiting->GetSceneObject()->Layer(), Layer("Ignore Raycast"));
    EXPECT_FALSE(WordShown(waiting));

    // Away has length 0.5. Were it normalised on the way, the recorded direction would be (0.6,
    // -0.8) and the exact comparison below would fail.
    bubbles->ShootBubble(Away, {});
    EXPECT_TRUE(WordShown(waiting));
    EXPECT_EQ(waiting->GetSceneObject()->Layer(), Layer("Bubble"));
    EXPECT_TRUE(waiting->IsShooting());
    EXPECT_TRUE(playerScreen->IsInputLocked());
    EXPECT_EQ(bubbles->LastShotBubble(), waiting);
    // The aim vector's length is kept.
    EXPECT_EQ(bubbles->LastShotDir(), (engine::Vec3{Away.x, Away.y, 0}));
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);
}

TEST_F(PlayerTurnsTest, EachShotCountsDownAndTheLastLeavesTheLauncherEmpty) {
    Begin(3);
    EXPECT_EQ(Count(), "3");
    for (const char* expected : {"2", "1", "0"}) {
        SCOPED_TRACE(expected);
        ColorBubble* waiting = Waiting();
        ASSERT_NE(waiting, nullptr);
        bubbles->ShootBubble(Away, {});
        EXPECT_EQ(Count(), expected);
        // The shot left the input locked. Without this call no new bubble would arrive and the
        // next pass would stop at its null check.
        playerScreen->UnlockInput();
        harness.StepSeconds(1);
        // After the third shot the count is 0 and nothing replaces the bubble, so the comparison
        // is skipped and the checks after the loop take over.
        if (std::string(expected) != "0") {
            EXPECT_NE(Waiting(), waiting);
        }
    }
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);
    EXPECT_EQ(bubbles->NumBubblesLeft(), 0);
    EXPECT_FALSE(bubbles->HasBubblesLeftToShoot());
}

// Covers both grounds for refusal: a locked input while a bubble waits, and an open input while
// the launcher is empty.
TEST_F(PlayerTurnsTest, RefusedShotsChangeNothing) {
    Begin(3);
    playerScreen->LockInput();
    bubbles->ShootBubble(Away, {});
    EXPECT_NE(Waiting(), nullptr);
    EXPECT_EQ(Count(), "3");

    playerScreen->UnlockInput();
    bubbles->ShootBubble(Away, {});
    // Reopening the input leaves the empty launcher as the reason for the refusal. Of the three
    // calls one counts, so 3 becomes 2.
    playerScreen->UnlockInput();
    bubbles->ShootBubble(Away, {});  // right after a shot no bubble waits
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(bubbles->NumBubblesLeft(), 2);
}

TEST_F(PlayerTurnsTest, NextBubbleComesAfterTheDelayAndOnlyOnceTheBoardHasSettled) {
    Begin(5);
    bubbles->ShootBubble(Away, {});
    playerScreen->UnlockInput();
    // The two steps bracket the delay: nothing after 0.35 s, a bubble by 0.45 s.
    harness.StepSeconds(0.35);
    EXPECT_EQ(Waiting(), nullptr);
    harness.StepSeconds(0.1);
    EXPECT_NE(Waiting(), nullptr);

    // Input still locked by the resolution: the routine keeps waiting.
    bubbles->ShootBubble(Away, {});
    // Two seconds is far beyond the delay, so it is the lock that holds the bubble back; once it
    // opens, three frames are enough.
    harness.StepSeconds(2);
    EXPECT_EQ(Waiting(), nullptr);
    EXPECT_TRUE(bubbles->IsSpawningNextBubbles());
    playerScreen->UnlockInput();
    harness.Step(3);
    EXPECT_NE(Waiting(), nullptr);
    EXPECT_FALSE(bubbles->IsSpawningNextBubbles());
}

TEST_F(PlayerTurnsTest, NoNextBubbleOnceTheGameIsDecided) {
    Begin(5);
    bubbles->ShootBubble(Away, {});
    // Set before the input opens and before the delay has run out, so the spawning routine meets a
    // decided game when it could otherwise create a bubble.
    logic->GameLost = true;
    playerScreen->UnlockInput();
    harness.StepSeconds(1);
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);
    EXPECT_FALSE(bubbles->IsSpawningNextBubbles());
}

TEST_F(PlayerTurnsTest, ShotIntoTheBoardResolvesAndBringsTheNextBubble) {
    Begin(5);
    // The launcher stands six units below slot 0 of row 1, so a shot straight up arrives under the
    // two reds.
    bubbles->ShootBubble({0, 1}, {});
    Settle(3);
    // The shot joined the two reds of row 0 and the three popped.
    EXPECT_EQ(Occupancy(), "..XX\n...\n....\n");
    EXPECT_EQ(Count(), "4");
    ColorBubble* next = Waiting();
    ASSERT_NE(next, nullptr);
    // Only green is left on the board, so only green is shootable.
    EXPECT_EQ(next->Type, ColorBubbleType::Green);
    EXPECT_FALSE(playerScreen->IsInputLocked());
}

TEST_F(PlayerTurnsTest, SignVideoFollowsEachWaitingBubbleOnlyInSignVideoLevels) {
    for (bool signVideo : {false, true}) {
        SCOPED_TRACE(signVideo);
        video->signs.clear();
        // The first pass moved on to colours drawn from the board. Putting red back makes the
        // second pass start with red too, which the expected "apple" depends on.
        factory->ShootingColorBubblePrefabs = {
            bubblePool->ColorBubblePools[static_cast<size_t>(ToInt(ColorBubbleType::Red))]};
        Begin(5, signVideo);
        bubbles->ShootBubble(Away, {});
        playerScreen->UnlockInput();
        harness.StepSeconds(1);
        ColorBubble* next = Waiting();
        ASSERT_NE(next, nullptr);
        if (!signVideo) {
            EXPECT_TRUE(video->signs.empty());
            continue;
        }
        // Colours and signs pair up by position: red with "apple", green with "leaf". The next
        // colour may be either, so the expected sign is taken from the bubble itself.
        const std::string nextSign = next->Type == ColorBubbleType::Red ? "apple" : "leaf";
        EXPECT_EQ(video->signs, (std::vector<std::string>{"apple", nextSign}));
    }
}

TEST_F(PlayerTurnsTest, RecognitionEngineIsOffInRegularLevelsAndStartsTwoSecondsIntoSigningLevels) {
    Begin(5);
    EXPECT_FALSE(recognition->GetSceneObject()->ActiveSelf());

    Begin(5, false, true);
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);
    EXPECT_FALSE(bubbles->HasBubblesLeftToShoot());
    // Checked at about 1.9 s and 2.1 s, on either side of the two-second start.
    harness.StepSeconds(1.9);
    EXPECT_FALSE(recognition->GetSceneObject()->ActiveSelf());
    harness.StepSeconds(0.2);
    EXPECT_TRUE(recognition->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(recognition->Enabled());
}

TEST_F(PlayerTurnsTest, EndOfLevelCountsTheBubblesDownThenOpensTheWinPopup) {
    Begin(5);
    ColorBubble* waiting = Waiting();
    logic->GameWon = true;
    bubbles->PlayEndOfGameSequence();
    EXPECT_TRUE(bubbles->IsPlayingEndGameSequence());
    // The countdown is sampled every 0.1 s from here: 5 at 0.95 s, 4 at 1.05 s, down to 1 at 1.35
    // s and 0 at 1.45 s, when the popup is open. The sequence has ended by 1.55 s.
    harness.StepSeconds(0.95);
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(waiting->IsBeingDestroyed);

    for (const char* expected : {"4", "3", "2", "1"}) {
        harness.StepSeconds(0.1);
        EXPECT_EQ(Count(), expected);
        EXPECT_FALSE(playerScreen->winPopupOpened);
    }
    // The bubble on the launcher is part of the count, and is already being destroyed before the
    // label reaches 0.
    EXPECT_TRUE(waiting->IsBeingDestroyed);
    harness.StepSeconds(0.1);
    EXPECT_EQ(Count(), "0");
    EXPECT_TRUE(playerScreen->winPopupOpened);
    EXPECT_FALSE(bubbles->HasBubblesLeftToShoot());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(bubbles->IsPlayingEndGameSequence());
    EXPECT_EQ(playerScreen->closedAnimations, 1);
    // The won game brings no further bubble.
    harness.StepSeconds(1);
    EXPECT_FALSE(bubbles->IsSpawningNextBubbles());
    EXPECT_EQ(bubbles->PrimaryBubble(), nullptr);
}

}  // namespace
}  // namespace game::testing
