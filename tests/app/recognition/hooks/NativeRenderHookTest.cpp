// One render hook over fake native calls, driven by real camera renders.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/recognition/bindings/NativeErrors.h"
#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "app/recognition/hooks/NativeRenderHook.h"
#include "engine/core/Log.h"
#include "engine/platform/android/AndroidBridge.h"
#include "tests/app/recognition/hooks/RenderRig.h"

namespace {

using recognition::NativeRenderHook;

// What the fake library saw.
struct FakeLibrary {
    // The recordings are static because the render event is handed out as a bare function address,
    // with no object to carry state.
    static inline std::vector<int> renderEvents;
    static inline int readinessQueries = 0;
    static inline bool ready = false;

    static void RenderEvent(int eventId) { renderEvents.push_back(eventId); }

    // Resets the recordings first, since statics outlive a test. Calling it again in the middle of
    // a test would wipe what was recorded so far.
    static NativeRenderHook::NativeCalls Calls() {
        renderEvents.clear();
        readinessQueries = 0;
        ready = false;
        return {[] { return reinterpret_cast<void*>(&FakeLibrary::RenderEvent); },
                [] {
                    // Counted before the answer is given, so queries that get a "not ready" are
                    // included.
                    ++readinessQueries;
                    return ready ? 1 : 0;
                }};
    }
};

// The hook subscribed to every camera's post-render notification, as the built-in hook is.
class NativeRenderHookOnCameras : public ::testing::Test {
protected:
    void Initialize() {
        // The hook runs this callback itself, and only once its buffer is built, so no camera can
        // reach a half-made hook.
        hook_.Initialize([this] {
            subscription_ = engine::ScopedSubscription<engine::Camera*>(
                engine::Camera::OnPostRenderAny(), [this](engine::Camera*) {
                    // The hook decides what to issue and the caller how to run it: here the buffer
                    // is executed on the spot.
                    hook_.AfterCameraRender(
                        [](const engine::CommandBuffer& buffer) { buffer.Execute(); });
                });
        });
    }

    // The order of these members matters. They are destroyed in reverse, so the subscription,
    // whose callback uses the hook, goes first and the rig last.
    recognition_test::RenderRig rig_;
    NativeRenderHook hook_{"Test Native Render Hook initialized via code.", FakeLibrary::Calls()};
    engine::ScopedSubscription<engine::Camera*> subscription_;
};

TEST_F(NativeRenderHookOnCameras, IssuesEventOneAfterEveryCameraAndFiresOnceWhenReady) {
    ZANTH_REQUIRE_RENDERING(rig_);
    rig_.AddCamera("Main Camera", 0);
    rig_.AddCamera("Overlay Camera", 1);
    Initialize();
    int fired = 0;
    hook_.OnGpuInitialized.Subscribe([&] { ++fired; });

    rig_.Harness().Step(2);
    // Two cameras over two frames give four events, each with id 1.
    EXPECT_EQ(FakeLibrary::renderEvents, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(FakeLibrary::readinessQueries, 4);  // asked after each camera while not ready
    EXPECT_EQ(fired, 0);

    // Readiness changes between frames, so the first camera of the next frame makes the fifth
    // query and fires the event.
    FakeLibrary::ready = true;
    rig_.Harness().Step();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(hook_.HasFiredInitEvent());
    EXPECT_EQ(FakeLibrary::readinessQueries, 5);  // the second camera no longer asks

    // The render event goes on after the GPU is ready; just the query stops. With 2 + 1 + 3 = 6
    // frames and two cameras, 12 events are recorded.
    rig_.Harness().Step(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(FakeLibrary::renderEvents.size(), 12u);  // two per frame, every frame
    EXPECT_EQ(FakeLibrary::readinessQueries, 5);
    EXPECT_EQ(rig_.Harness().Logs().Count("[Quor] GPU Initialized successfully!"), 1);
}

TEST(NativeRenderHook, InitializeHandsOverTheAssetsThenBuildsTheBufferAndSubscribesOnce) {
    engine::LogCapture log;
    engine::AndroidBridge::DefineClass(recognition::AssetManagerHandOver::AssetUtilClass)
        .staticMethods["initializeNativeAssetManager"] =
        [](std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return true; };
    NativeRenderHook hook("Test hook initialized via code.", FakeLibrary::Calls());
    int subscribed = 0;
    hook.Initialize([&] { ++subscribed; });
    // A repeated call must do nothing: no second subscription and, as the log check shows, no
    // second hand-over.
    hook.Initialize([&] { ++subscribed; });
    engine::AndroidBridge::Reset();

    EXPECT_EQ(subscribed, 1);
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) lines.push_back(entry.message);
    // Comparing the whole list checks the order, the hand-over before the hook's own line, and
    // also that nothing was logged twice.
    EXPECT_EQ(lines, (std::vector<std::string>{"[Quor] Manual Load Success: True",
                                               "Test hook initialized via code."}));
    ASSERT_NE(hook.NativeCmdBuffer(), nullptr);
    EXPECT_EQ(hook.NativeCmdBuffer()->name, "Native GL Event");
    EXPECT_EQ(hook.NativeCmdBuffer()->CommandCount(), 1u);
    // Runs the buffer without a camera, to show that its single command calls the fake's function
    // with event id 1.
    hook.NativeCmdBuffer()->Execute();
    EXPECT_EQ(FakeLibrary::renderEvents, (std::vector<int>{1}));
}

TEST(NativeRenderHook, WithoutTheRenderEventFunctionItStopsBeforeSubscribing) {
    engine::LogCapture log;
    // A copy of the calls with one entry replaced; the other entry still records into the fake.
    NativeRenderHook::NativeCalls calls = FakeLibrary::Calls();
    calls.getRenderEventFunc = []() -> void* {
        throw recognition::EntryPointNotFoundError("GetRenderEventFunc");
    };
    NativeRenderHook hook("Test hook initialized via code.", calls);
    int subscribed = 0;
    // The first attempt passes the lookup error on to the caller, while the next one returns
    // quietly, so a failed start is not repeated.
    EXPECT_THROW(hook.Initialize([&] { ++subscribed; }), recognition::EntryPointNotFoundError);
    hook.Initialize([&] { ++subscribed; });  // not tried again

    EXPECT_EQ(subscribed, 0);
    // This prefix is the one the asset hand-over logs when it gets no answer. That failure does
    // not stop the hook, whose own line is logged as well.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Quor] Initialization failed: "));
    EXPECT_TRUE(log.Contains("Test hook initialized via code."));
    // The buffer is made before the function is looked up, so after the failure it exists but
    // holds no command.
    ASSERT_NE(hook.NativeCmdBuffer(), nullptr);
    EXPECT_EQ(hook.NativeCmdBuffer()->CommandCount(), 0u);
}

// The buffer runs before readiness is asked, so each render leaves its event although the query
// throws.
TEST(NativeRenderHook, AMissingReadinessEntryPointRaisesAfterTheEventRan) {
    NativeRenderHook::NativeCalls calls = FakeLibrary::Calls();
    calls.isGpuInitialized = []() -> std::int32_t {
        throw recognition::EntryPointNotFoundError("IsGpuInitialized");
    };
    NativeRenderHook hook("Test hook initialized via code.", calls);
    hook.Initialize([] {});
    int fired = 0;
    hook.OnGpuInitialized.Subscribe([&] { ++fired; });
    // Two renders, because the failure is not remembered: the second asks again and throws again.
    for (int render = 0; render < 2; ++render) {
        EXPECT_THROW(hook.AfterCameraRender([](const engine::CommandBuffer& b) { b.Execute(); }),
                     recognition::EntryPointNotFoundError);
    }
    EXPECT_EQ(FakeLibrary::renderEvents, (std::vector<int>{1, 1}));
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(hook.HasFiredInitEvent());
}

}  // namespace
