/*
 * Checks the counters that goals are judged by: their starting values, how events change them, and
 * that they are restored. A state listens from its construction to its destruction, so it has to
 * exist before an event is raised, and listeners that registered after it can already read the new
 * count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/game/events/EventManager.h"
#include "app/game/gameplay/GameState.h"

namespace game {
namespace {

// Every colour must be present as a key with 0, not just be absent. The size and key checks come
// before the lookups because `at` throws on a missing key; a failed ASSERT leaves this helper
// only, not the calling test.
void ExpectFreshCounters(const GameState& state) {
    EXPECT_EQ(state.Score, 0);
    ASSERT_EQ(state.ExplodedBubbles.size(), 15u);
    for (ColorBubbleType type : EnumValues<ColorBubbleType>()) {
        ASSERT_TRUE(state.ExplodedBubbles.contains(type)) << EnumName(type);
        EXPECT_EQ(state.ExplodedBubbles.at(type), 0) << EnumName(type);
    }
    ASSERT_EQ(state.CollectedCollectables.size(), 1u);
    EXPECT_EQ(state.CollectedCollectables.at(CollectableBubbleType::Fish), 0);
    EXPECT_EQ(state.CollectedLeaves, 0);
    EXPECT_EQ(state.RemainingTopBubbles, 10);
}

TEST(GameState, StartsWithEveryCounterAtItsInitialValue) {
    GameState state;
    ExpectFreshCounters(state);
}

// Events of one type add up by amount, whether they come as two of 1 or one of 3, and touch no
// other colour.
TEST(GameState, AccumulatesRaisedEventsAndResetRestoresEverything) {
    GameState state;
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 1});
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 1});
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::ZanthYellow, 3});
    EventManager::RaiseEvent(CollectablesCollectedEvent{CollectableBubbleType::Fish, 1});
    EventManager::RaiseEvent(LeavesCollectedEvent{1});
    EventManager::RaiseEvent(LeavesCollectedEvent{1});
    for (int i = 0; i < 3; ++i) EventManager::RaiseEvent(TopRowChangedEvent{+1});
    // The top row starts at 10, so 3 bubbles settling there and 13 leaving end at 10 + 3 - 13 = 0.
    for (int i = 0; i < 13; ++i) EventManager::RaiseEvent(TopRowChangedEvent{-1});
    // The score is written directly, as no event here carries it; Reset has to clear it all the
    // same.
    state.Score = 120;

    for (ColorBubbleType type : EnumValues<ColorBubbleType>()) {
        const int expected = type == ColorBubbleType::Red           ? 2
                             : type == ColorBubbleType::ZanthYellow ? 3
                                                                    : 0;
        EXPECT_EQ(state.ExplodedBubbles.at(type), expected) << EnumName(type);
    }
    EXPECT_EQ(state.CollectedCollectables.at(CollectableBubbleType::Fish), 1);
    EXPECT_EQ(state.CollectedLeaves, 2);
    EXPECT_EQ(state.RemainingTopBubbles, 0);

    state.Reset();
    ExpectFreshCounters(state);
}

// A listener registered after the state (a goal row of the head-up display) already sees the
// state's updated counter; once the state is gone, events reach the remaining listeners only.
TEST(GameState, IsUpdatedBeforeLaterListenersAndLeavesTheRegistryWhenDestroyed) {
    // Runs a hook in the middle of the dispatch, which lets the test look at the state at the very
    // moment when a later listener is called.
    struct Widget : IEventListener<BubblesCollectedEvent> {
        void HandleEvent(const BubblesCollectedEvent&) override {
            ++calls;
            if (onEvent) onEvent();
        }
        std::function<void()> onEvent;
        int calls = 0;
    };
    // Counted beforehand so that the state's own registration shows as exactly one more and its
    // removal as a return to this number.
    const std::size_t before = EventManager::ListenerCount<TopRowChangedEvent>();
    auto state = std::make_unique<GameState>();
    EXPECT_EQ(EventManager::ListenerCount<TopRowChangedEvent>(), before + 1);

    Widget widget;
    int seen = -1;
    // The hook also runs after the state has been destroyed, so it tests the pointer first.
    widget.onEvent = [&] { seen = state ? state->ExplodedCount(ColorBubbleType::Blue) : -1; };
    EventManager::RegisterListener<BubblesCollectedEvent>(widget);
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Blue, 1});
    EXPECT_EQ(seen, 1);

    state.reset();
    // The one listener left is the widget; the state must have withdrawn from all four event types
    // by itself.
    EXPECT_EQ(EventManager::ListenerCount<BubblesCollectedEvent>(), 1u);
    EXPECT_EQ(EventManager::ListenerCount<CollectablesCollectedEvent>(), 0u);
    EXPECT_EQ(EventManager::ListenerCount<LeavesCollectedEvent>(), 0u);
    EXPECT_EQ(EventManager::ListenerCount<TopRowChangedEvent>(), before);
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Blue, 1});
    EventManager::RaiseEvent(TopRowChangedEvent{-1});
    EXPECT_EQ(widget.calls, 2);
    // The widget was registered by hand and is a local, so it has to leave the registry before it
    // goes out of scope.
    EventManager::UnregisterListener<BubblesCollectedEvent>(widget);
}

// An unknown value must read as 0 without being added to the map, hence the size check at the end.
TEST(GameState, CountsReadAsZeroForValuesOutsideTheEnumerations) {
    GameState state;
    EXPECT_EQ(state.ExplodedCount(static_cast<ColorBubbleType>(99)), 0);
    EXPECT_EQ(state.CollectedCount(static_cast<CollectableBubbleType>(-1)), 0);
    EXPECT_EQ(state.ExplodedBubbles.size(), 15u);
}

}  // namespace
}  // namespace game
