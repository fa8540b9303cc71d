// The GPU-ready event as the app's components see it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/recognition/hooks/BiNativePipelineHooks.h"
#include "app/recognition/hooks/GpuReadyFacade.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "app/recognition/hooks/UrpNativeRenderHook.h"
#include "engine/core/Component.h"
#include "engine/testing/Harness.h"

namespace {

using recognition::GpuReadyFacade;
using recognition::GpuReadyListener;

// A subscriber with two operations, so that listeners of one target can differ.
struct Subscriber {
    // Subscribers of one test share this list, so the order of its entries is the order of the
    // calls. The list must outlive them.
    std::vector<std::string>* calls;
    std::string name;
    void Setup() { calls->push_back(name); }
    void Other() { calls->push_back(name + ".Other"); }
};

// Three listeners go in as a, gone, b and one comes out, which leaves 2 pending with a still ahead
// of b.
TEST(GpuReadyFacade, PendingListenersAreCalledOnceInOrderWhenReady) {
    std::vector<std::string> calls;
    Subscriber a{&calls, "a"}, b{&calls, "b"}, gone{&calls, "gone"};
    GpuReadyFacade facade;
    facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&a));
    facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&gone));
    facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&b));
    // The listener is built anew here: operation and target decide equality, so a caller need not
    // keep the object it subscribed with.
    facade.Unsubscribe(GpuReadyListener::Of<&Subscriber::Setup>(&gone));
    // Another operation of the same target is another listener: nothing to remove.
    facade.Unsubscribe(GpuReadyListener::Of<&Subscriber::Other>(&a));
    facade.Subscribe(GpuReadyListener());  // a missing listener is ignored
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(facade.PendingCount(), 2u);

    facade.HandleGpuInitialized();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(facade.IsReady());
    EXPECT_EQ(facade.PendingCount(), 0u);
}

// Duplicates are kept as separate entries: two subscriptions minus one removal leave one call, not
// zero and not two.
TEST(GpuReadyFacade, UnsubscribeRemovesOneOccurrence) {
    std::vector<std::string> calls;
    Subscriber a{&calls, "a"};
    GpuReadyFacade facade;
    facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&a));
    facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&a));
    facade.Unsubscribe(GpuReadyListener::Of<&Subscriber::Setup>(&a));
    facade.HandleGpuInitialized();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST(GpuReadyFacade, LateListenersAreCalledAtOnceAndNotKept) {
    std::vector<std::string> calls;
    Subscriber late{&calls, "late"}, during{&calls, "during"};
    GpuReadyFacade facade;
    // One that subscribes while the notification runs is called inside its subscribe call.
    Subscriber first{&calls, "first"};
    // This listener gives its target and its callback separately, so the body can be a lambda that
    // reaches the facade by reference.
    facade.Subscribe(GpuReadyListener(&first, [&] {
        calls.push_back("first");
        facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&during));
        calls.push_back("first done");
    }));
    facade.HandleGpuInitialized();
    // "during" lands between the two entries of the first listener, so the facade already counts
    // as ready while it notifies. Were the newcomer queued instead, it would come after "first
    // done".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "during", "first done"}));

    calls.clear();
    facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&late));
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    facade.Unsubscribe(GpuReadyListener::Of<&Subscriber::Setup>(&late));  // nothing to remove
    EXPECT_EQ(facade.PendingCount(), 0u);
    EXPECT_EQ(calls.size(), 1u);
}

// The exception reaches whoever reports the GPU as ready, and the listeners behind the raising one
// are not called. The facade is ready all the same, so the ready state does not depend on the
// listeners succeeding.
TEST(GpuReadyFacade, AListenerThatRaisesStopsTheOnesAfterIt) {
    std::vector<std::string> calls;
    Subscriber after{&calls, "after"};
    GpuReadyFacade facade;
    // Serves just as a target address that gives the listener an identity; the lambda never reads
    // it.
    int key = 0;
    facade.Subscribe(GpuReadyListener(&key, [] { throw std::runtime_error("listener failed"); }));
    facade.Subscribe(GpuReadyListener::Of<&Subscriber::Setup>(&after));
    EXPECT_THROW(facade.HandleGpuInitialized(), std::runtime_error);
    EXPECT_TRUE(facade.IsReady());
    EXPECT_TRUE(calls.empty());
}

TEST(GpuReadyFacade, ListensToItsSourceOnce) {
    engine::Event<> source;
    GpuReadyFacade facade;
    facade.Listen(source);
    // The second call must not add a handler: the source would then count 2 and notify the facade
    // twice.
    facade.Listen(source);
    EXPECT_EQ(source.Count(), 1u);
    EXPECT_FALSE(facade.IsReady());
    source.Invoke();
    EXPECT_TRUE(facade.IsReady());
}

// The doomed component subscribes first, so the test also shows that skipping it does not end the
// pass: the listener behind it still gets its call.
TEST(GpuReadyFacade, AListenerOfADestroyedComponentIsSkipped) {
    struct Setup : engine::Component {
        int calls = 0;
        void Run() { ++calls; }
    };
    engine::Harness harness;
    auto* kept = harness.Create("kept")->AddComponent<Setup>();
    engine::SceneObject* doomed = harness.Create("doomed");
    auto* gone = doomed->AddComponent<Setup>();
    GpuReadyFacade facade;
    facade.Subscribe(GpuReadyListener::Of<&Setup::Run>(gone));
    facade.Subscribe(GpuReadyListener::Of<&Setup::Run>(kept));
    // From here on the pointer to the destroyed component must not be followed, which is why the
    // check reads the kept one alone.
    engine::Engine::DestroyImmediate(doomed);
    facade.HandleGpuInitialized();
    EXPECT_EQ(kept->calls, 1);
}

TEST(NativePipelineHooks, ListensToTheHookOfTheRendererInUse) {
    // Addresses are compared, not contents: the choice must yield the very event object the hook
    // raises, since a copy would never fire. True picks the scriptable pipeline's hook, false the
    // built-in one.
    EXPECT_EQ(&recognition::NativePipelineHooks::HookEventFor(true),
              &recognition::UrpNativeRenderHook::OnGpuInitialized());
    EXPECT_EQ(&recognition::NativePipelineHooks::HookEventFor(false),
              &recognition::BiNativePipelineHooks::OnGpuInitialized());
}

}  // namespace
