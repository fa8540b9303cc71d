/*
 * Raises events through the static EventManager and compares what arrives, and in which order,
 * with a literal trace. Recorders of one test append to the same vector, so the order across
 * listeners and event types can be read from it. Hooks run inside a delivery and change the
 * registry, raise again or throw, which covers the cases where a list changes while it is being
 * walked. The registry is shared by the tests, so each leaves its lists empty, by unregistering or
 * destroying its listeners, for the next one's counts to hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/events/EventManager.h"

namespace game {
namespace {

// Event types private to this file, so no other listener of the process can interfere.
struct PingEvent {
    int Amount;
};
// Same shape as PingEvent, so only the type can keep the two listener lists apart.
struct PongEvent {
    int Amount;
};
// Must stay without a RegisterListener call, or the test that uses it no longer covers a type that
// has no listeners yet.
struct NeverRegisteredEvent {
    int Amount;
};

// Records each delivery as "<name>:<amount>" into a shared trace; an optional hook runs after.
class Recorder : public IEventListener<PingEvent>, public IEventListener<PongEvent> {
public:
    // The trace is held by reference and must outlive the recorder; the tests declare it first, so
    // it is destroyed last.
    Recorder(std::string name, std::vector<std::string>& trace)
        : name_(std::move(name)), trace_(trace) {}
    void HandleEvent(const PingEvent& e) override {
        trace_.push_back(name_ + ":" + std::to_string(e.Amount));
        // The entry is written before the hook runs, so whatever the hook raises shows up after it
        // in the trace.
        if (onPing) onPing();
    }
    void HandleEvent(const PongEvent& e) override {
        trace_.push_back(name_ + ":pong" + std::to_string(e.Amount));
    }
    std::function<void()> onPing;

private:
    std::string name_;
    std::vector<std::string>& trace_;
};

using Trace = std::vector<std::string>;

TEST(EventManager, DeliversInRegistrationOrderPerTypeAndCountsDuplicates) {
    Trace trace;
    Recorder a("a", trace), b("b", trace);
    EventManager::RegisterListener<PingEvent>(a);
    EventManager::RegisterListener<PingEvent>(b);
    // A second registration of the same listener is a separate entry at the end of the list, hence
    // a, b, a below.
    EventManager::RegisterListener<PingEvent>(a);
    EventManager::RegisterListener<PongEvent>(b);

    EventManager::RaiseEvent(PingEvent{3});
    EXPECT_EQ(trace, (Trace{"a:3", "b:3", "a:3"}));

    trace.clear();
    EventManager::RaiseEvent(PongEvent{4});
    EXPECT_EQ(trace, (Trace{"b:pong4"}));

    // Unregistering removes the first registration only.
    EventManager::UnregisterListener<PingEvent>(a);
    trace.clear();
    EventManager::RaiseEvent(PingEvent{5});
    // With the first of a's two entries gone the list is b, a; had the last one gone instead, the
    // trace would be a:5, b:5.
    EXPECT_EQ(trace, (Trace{"b:5", "a:5"}));

    // One ping entry is left for each recorder; a never registered for pongs, so that call has to
    // do nothing.
    for (auto* r : {&a, &b}) {
        EventManager::UnregisterListener<PingEvent>(*r);
        EventManager::UnregisterListener<PongEvent>(*r);
    }
    EXPECT_EQ(EventManager::ListenerCount<PingEvent>(), 0u);
    EXPECT_EQ(EventManager::ListenerCount<PongEvent>(), 0u);
    trace.clear();
    EventManager::RaiseEvent(PingEvent{6});  // an emptied list is raised to nobody
    EXPECT_TRUE(trace.empty());
}

TEST(EventManager, TypeNeverRegisteredIsHarmlessToRaiseAndUnregister) {
    struct Listener : IEventListener<NeverRegisteredEvent> {
        void HandleEvent(const NeverRegisteredEvent&) override { ++calls; }
        int calls = 0;
    } listener;
    EventManager::RaiseEvent(NeverRegisteredEvent{1});
    EventManager::UnregisterListener<NeverRegisteredEvent>(listener);
    EXPECT_EQ(EventManager::ListenerCount<NeverRegisteredEvent>(), 0u);
    EXPECT_EQ(listener.calls, 0);
}

TEST(EventManager, UnregisteringAListenerNeverRegisteredLeavesOthers) {
    Trace trace;
    Recorder a("a", trace), stranger("s", trace);
    EventManager::RegisterListener<PingEvent>(a);
    // Here the type has a list, but the stranger is not in it; a's entry must survive.
    EventManager::UnregisterListener<PingEvent>(stranger);
    EventManager::RaiseEvent(PingEvent{1});
    EXPECT_EQ(trace, (Trace{"a:1"}));
    EventManager::UnregisterListener<PingEvent>(a);
}

TEST(EventManager, DestroyedListenerIsDroppedFromEveryType) {
    Trace trace;
    Recorder kept("k", trace);
    auto gone = std::make_unique<Recorder>("g", trace);
    EventManager::RegisterListener<PingEvent>(*gone);
    EventManager::RegisterListener<PingEvent>(kept);
    // Two ping entries around the kept one, plus a pong entry, so that destruction has to clear
    // duplicates and more than one type.
    EventManager::RegisterListener<PingEvent>(*gone);
    EventManager::RegisterListener<PongEvent>(*gone);
    gone.reset();  // destroyed without unregistering
    EventManager::RaiseEvent(PingEvent{1});
    EventManager::RaiseEvent(PongEvent{2});
    EXPECT_EQ(trace, (Trace{"k:1"}));
    EXPECT_EQ(EventManager::ListenerCount<PongEvent>(), 0u);
    EventManager::UnregisterListener<PingEvent>(kept);
}

// Changing the list from inside a handler: removed listeners are skipped for the rest of the
// raise, added ones wait for the next raise, and nothing is delivered to a destroyed listener.
TEST(EventManager, ListChangesDuringARaiseTakeEffectSafely) {
    Trace trace;
    Recorder first("1", trace), second("2", trace), late("late", trace);
    auto doomed = std::make_unique<Recorder>("doomed", trace);
    // Runs during the first delivery, while second and doomed are still waiting for theirs.
    first.onPing = [&] {
        EventManager::UnregisterListener<PingEvent>(second);
        doomed.reset();
        EventManager::RegisterListener<PingEvent>(late);
        // One shot only: a second run would register late again, and the single unregister at the
        // end would leave an entry behind.
        first.onPing = nullptr;
    };
    EventManager::RegisterListener<PingEvent>(first);
    EventManager::RegisterListener<PingEvent>(second);
    EventManager::RegisterListener<PingEvent>(*doomed);

    EventManager::RaiseEvent(PingEvent{1});
    EXPECT_EQ(trace, (Trace{"1:1"}));
    // Three registered, two removed and one added leaves first and late.
    EXPECT_EQ(EventManager::ListenerCount<PingEvent>(), 2u);

    trace.clear();
    EventManager::RaiseEvent(PingEvent{2});
    EXPECT_EQ(trace, (Trace{"1:2", "late:2"}));

    EventManager::UnregisterListener<PingEvent>(first);
    EventManager::UnregisterListener<PingEvent>(late);
}

TEST(EventManager, NestedRaiseOfTheSameTypeAndSelfRemoval) {
    Trace trace;
    Recorder outer("o", trace), inner("i", trace);
    outer.onPing = [&] {
        outer.onPing = nullptr;
        EventManager::UnregisterListener<PingEvent>(outer);
        // The outer recorder has just removed itself, so this inner raise reaches only the other
        // one.
        EventManager::RaiseEvent(PingEvent{9});
    };
    EventManager::RegisterListener<PingEvent>(outer);
    EventManager::RegisterListener<PingEvent>(inner);
    EventManager::RaiseEvent(PingEvent{1});
    // The nested raise finishes before the outer one moves on, so i:9 comes ahead of i:1.
    EXPECT_EQ(trace, (Trace{"o:1", "i:9", "i:1"}));
    EXPECT_EQ(EventManager::ListenerCount<PingEvent>(), 1u);
    EventManager::UnregisterListener<PingEvent>(inner);
}

TEST(EventManager, ThrowingListenerLeavesTheRegistryUsable) {
    Trace trace;
    Recorder thrower("t", trace), other("x", trace);
    // The removal happens in mid-raise and the exception follows at once, so the raise never gets
    // to its normal end.
    thrower.onPing = [&] {
        EventManager::UnregisterListener<PingEvent>(other);
        throw std::runtime_error("boom");
    };
    EventManager::RegisterListener<PingEvent>(thrower);
    EventManager::RegisterListener<PingEvent>(other);
    EXPECT_THROW(EventManager::RaiseEvent(PingEvent{1}), std::runtime_error);
    thrower.onPing = nullptr;
    // The raise cut short by the exception still applied its removal.
    EXPECT_EQ(EventManager::ListenerCount<PingEvent>(), 1u);
    trace.clear();
    EventManager::RaiseEvent(PingEvent{2});
    EXPECT_EQ(trace, (Trace{"t:2"}));
    EventManager::UnregisterListener<PingEvent>(thrower);
}

}  // namespace
}  // namespace game
