/*
 * Judges each kind of level goal against counters fed by events, then a whole list of goals. Each
 * case needs a live game state before its events are raised, so the events are stored as a
 * function and played later. The text of a goal depends on the goal alone and stays the same
 * however far the player has come.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game/events/EventManager.h"
#include "app/game/gameplay/LevelGoal.h"

namespace game {
namespace {

// Raises separate events of 1 each, so the goal is tested on an accumulated count and not on one
// large amount.
void Collect(ColorBubbleType type, int times) {
    for (int i = 0; i < times; ++i) EventManager::RaiseEvent(BubblesCollectedEvent{type, 1});
}

// An amount of +1 stands for a bubble that settles in the top row and -1 for one that leaves it;
// the count starts at 10.
void TopRow(int amount, int times) {
    for (int i = 0; i < times; ++i) EventManager::RaiseEvent(TopRowChangedEvent{amount});
}

// One row of the table. The goal is a variant-like value that holds any of the kinds, so a single
// loop can treat them alike.
struct GoalCase {
    const char* name;
    LevelGoal goal;
    std::function<void()> play;  // events raised before the goal is asked
    bool complete;
    std::string text;
};

// Covers each kind below, at or beyond its target. Reaching more than was asked still completes a
// goal, and a target of 0 is complete from the start.
TEST(LevelGoal, IsCompleteAndTextForEveryKind) {
    const auto nothing = [] {};
    const std::vector<GoalCase> cases = {
        {"top row at start", ClearTopRowGoal{}, nothing, false, "Clear the top row of bubbles"},
        {"top row one left", ClearTopRowGoal{}, [] { TopRow(-1, 9); }, false,
         "Clear the top row of bubbles"},
        {"top row cleared net of settled shots", ClearTopRowGoal{},
         [] {
             // 10 + 2 - 12 = 0. Counting only the removals would make the row look cleared two
             // bubbles too early.
             TopRow(+1, 2);
             TopRow(-1, 12);
         },
         true, "Clear the top row of bubbles"},
        {"top row below zero", ClearTopRowGoal{}, [] { TopRow(-1, 11); }, true,
         "Clear the top row of bubbles"},
        {"colour short by one", CollectBubblesGoal{ColorBubbleType::ZanthBlue, 5},
         [] {
             // Four of the five wanted. The three plain blues are another type and must not fill
             // the gap, although the names are alike.
             Collect(ColorBubbleType::ZanthBlue, 4);
             Collect(ColorBubbleType::Blue, 3);
         },
         false, "Collect 5 zanthblue bubbles"},
        {"colour reached", CollectBubblesGoal{ColorBubbleType::ZanthBlue, 5},
         [] { Collect(ColorBubbleType::ZanthBlue, 5); }, true, "Collect 5 zanthblue bubbles"},
        {"colour beyond", CollectBubblesGoal{ColorBubbleType::Red, 2},
         [] { Collect(ColorBubbleType::Red, 3); }, true, "Collect 2 red bubbles"},
        {"collectables short", CollectCollectablesGoal{CollectableBubbleType::Fish, 3},
         [] {
             for (int i = 0; i < 2; ++i)
                 EventManager::RaiseEvent(
                     CollectablesCollectedEvent{CollectableBubbleType::Fish, 1});
         },
         false, "Collect 3 collectables"},
        {"collectables reached", CollectCollectablesGoal{CollectableBubbleType::Fish, 1},
         [] {
             EventManager::RaiseEvent(CollectablesCollectedEvent{CollectableBubbleType::Fish, 1});
         },
         true, "Collect 1 collectables"},
        {"no leaves needed", CollectLeavesGoal{0}, nothing, true, "Collect 0 leaves"},
        {"leaves short", CollectLeavesGoal{3},
         [] { EventManager::RaiseEvent(LeavesCollectedEvent{2}); }, false, "Collect 3 leaves"},
        {"leaves reached", CollectLeavesGoal{3},
         [] { EventManager::RaiseEvent(LeavesCollectedEvent{3}); }, true, "Collect 3 leaves"},
        // Slot Random2 of a level coloured [Red, Green, Blue] was resolved to green at set-up.
        {"random slot counts its concrete colour only",
         CollectRandomBubblesGoal{RandomBubbleType::Random2, ColorBubbleType::Green, 2},
         [] {
             // Five reds are ignored and one green is short of 2. The count follows the resolved
             // colour, while the text keeps the name of the slot.
             Collect(ColorBubbleType::Red, 5);
             Collect(ColorBubbleType::Green, 1);
         },
         false, "Collect 2 random2 bubbles"},
        {"random slot reached",
         CollectRandomBubblesGoal{RandomBubbleType::Random10, ColorBubbleType::Green, 2},
         [] { Collect(ColorBubbleType::Green, 2); }, true, "Collect 2 random10 bubbles"},
        {"colour outside the enumeration", CollectBubblesGoal{static_cast<ColorBubbleType>(99), 1},
         nothing, false, "Collect 1 99 bubbles"},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case: it hears the events from here on and leaves the registry at
        // the end of the iteration, so no count carries over to the next row.
        GameState state;
        c.play();
        EXPECT_EQ(IsComplete(c.goal, state), c.complete);
        // Colour names appear in lower case, and a value outside the enumeration is written as its
        // number.
        EXPECT_EQ(ToString(c.goal), c.text);
    }
}

TEST(LevelGoal, LevelIsWonWhenEveryGoalIsComplete) {
    GameState state;
    // An empty list counts as won, so a level without goals is complete at once.
    EXPECT_TRUE(AreComplete({}, state));
    const std::vector<LevelGoal> goals = {
        CollectLeavesGoal{0}, CollectBubblesGoal{ColorBubbleType::Pink, 2}, ClearTopRowGoal{}};
    // Takes the top row from 10 to 0. The leaves goal asks for 0, so pink is now the only goal
    // that can hold the level back.
    TopRow(-1, 10);
    Collect(ColorBubbleType::Pink, 1);
    // One pink of two: a single open goal is enough to withhold the win.
    EXPECT_FALSE(AreComplete(goals, state));
    Collect(ColorBubbleType::Pink, 1);
    EXPECT_TRUE(AreComplete(goals, state));
}

}  // namespace
}  // namespace game
