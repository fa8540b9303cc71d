// The start-up against the faulty stand-in, which has no IsGpuInitialized.
#include <gtest/gtest.h>

#include "app/recognition/hooks/NativeHooksStartup.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "tests/app/recognition/hooks/RenderRig.h"
#include "tests/app/recognition/hooks/StartupProbe.h"

namespace {

using namespace recognition;
using recognition_test::Commands;
using recognition_test::Count;
using recognition_test::CountingListener;

TEST(NativeHooksStartup, WithoutTheReadinessEntryPointEachRenderReportsItAndNothingFires) {
    recognition_test::RenderRig rig;
    ZANTH_REQUIRE_RENDERING(rig);
    engine::LogCapture log;
    NativeHooksStartup::Install(rig.Harness().GetEngine());
    // The render event exists, so both hooks build their buffers and subscribe.
    EXPECT_EQ(Commands(BiNativePipelineHooks::NativeCmdBuffer()), 1u);
    EXPECT_EQ(Commands(UrpNativeRenderHook::NativeCmdBuffer()), 1u);

    CountingListener listener;
    NativePipelineHooks::SubscribeGpuInitialized(listener.Listener());
    rig.Harness().RegisterScene("First", [](engine::Scene&) {});
    rig.Harness().LoadScene("First");
    // The cameras belong to the first scene: its load replaces whatever was there.
    rig.AddCamera("Main Camera");
    rig.Harness().Step(3);

    // The lookup is not remembered as failed: every camera render asks again and the engine
    // logs the not-found error.
    EXPECT_EQ(Count(log, engine::LogLevel::Error, "'IsGpuInitialized'"), 3);
    EXPECT_FALSE(BiNativePipelineHooks::HasFiredInitEvent());
    EXPECT_FALSE(NativePipelineHooks::IsGpuReady());
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(log.Count("[Quor] GPU Initialized successfully!"), 0);
}

}  // namespace
