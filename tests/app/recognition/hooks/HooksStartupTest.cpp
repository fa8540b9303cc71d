// The whole start-up against the stand-in library: both hooks, the facade after the first scene,
// and the GPU-ready event at the first camera render with the GL context current.
#include <gtest/gtest.h>

#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "app/recognition/hooks/NativeHooksStartup.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "engine/platform/android/AndroidBridge.h"
#include "tests/app/recognition/hooks/RenderRig.h"
#include "tests/app/recognition/hooks/StartupProbe.h"

namespace {

using namespace recognition;
using recognition_test::Commands;
using recognition_test::Count;
using recognition_test::CountingListener;

TEST(NativeHooksStartup, GpuReadyFiresOnceAfterTheFirstCameraRenderAndLateListenersRunAtOnce) {
    recognition_test::RenderRig rig;
    ZANTH_REQUIRE_RENDERING(rig);
    engine::AndroidBridge::DefineClass(AssetManagerHandOver::AssetUtilClass)
        .staticMethods[AssetManagerHandOver::AssetUtilMethod] =
        [](std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return true; };
    engine::LogCapture log;

    NativeHooksStartup::Install(rig.Harness().GetEngine());
    EXPECT_EQ(Count(log, engine::LogLevel::Info, "[Quor] Manual Load Success: True"), 2);
    for (const char* line :
         {UrpNativeRenderHook::InitializedLine, BiNativePipelineHooks::InitializedLine}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    EXPECT_EQ(Commands(UrpNativeRenderHook::NativeCmdBuffer()), 1u);
    EXPECT_EQ(Commands(BiNativePipelineHooks::NativeCmdBuffer()), 1u);

    CountingListener early, late;
    NativePipelineHooks::SubscribeGpuInitialized(early.Listener());
    rig.Harness().RegisterScene("First", [](engine::Scene&) {});
    rig.Harness().LoadScene("First");
    // The cameras belong to the first scene: its load replaces whatever was there.
    rig.AddCamera("Main Camera", 0);
    rig.AddCamera("Preview Camera", 1);
    EXPECT_FALSE(NativePipelineHooks::IsGpuReady());

    // The built-in renderer draws here: its hook fires, the scriptable pipeline's never does.
    rig.Harness().Step();
    EXPECT_TRUE(BiNativePipelineHooks::HasFiredInitEvent());
    EXPECT_FALSE(UrpNativeRenderHook::HasFiredInitEvent());
    EXPECT_TRUE(NativePipelineHooks::IsGpuReady());
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(log.Count("[Quor] GPU Initialized successfully!"), 1);

    rig.Harness().Step(3);
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(log.Count("[Quor] GPU Initialized successfully!"), 1);

    NativePipelineHooks::SubscribeGpuInitialized(late.Listener());
    EXPECT_EQ(late.calls, 1);
    NativePipelineHooks::UnsubscribeGpuInitialized(late.Listener());
    rig.Harness().Step();
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(Count(log, engine::LogLevel::Error, ""), 0);
    engine::AndroidBridge::Reset();
}

}  // namespace
