// The start-up when the native library cannot be loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/recognition/hooks/NativeHooksStartup.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "tests/app/recognition/hooks/RenderRig.h"
#include "tests/app/recognition/hooks/StartupProbe.h"

namespace {

using namespace recognition;
using recognition_test::Commands;
using recognition_test::Count;
using recognition_test::CountingListener;

// Points the native library folder at an empty directory, installs the start-up, and checks that
// both hooks end with empty command buffers and no camera subscription. It then loads a scene and
// renders three frames to see that the GPU-ready event never reaches a listener. The variable has
// to be set before the install, because that is when the hooks ask for the library.
TEST(NativeHooksStartup, WithoutTheLibraryBothHooksStopBeforeSubscribing) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zanth_hooks_nolib_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("ZANTH_NATIVE_DIR", folder.c_str(), 1);

    recognition_test::RenderRig rig;
    ZANTH_REQUIRE_RENDERING(rig);
    // A baseline instead of zero, so listeners that were there before the install do not matter.
    const std::size_t postRenderListeners = engine::Camera::OnPostRenderAny().Count();
    engine::LogCapture log;
    NativeHooksStartup::Install(rig.Harness().GetEngine());

    // Each hook logged its line, made an empty buffer and stopped there.
    EXPECT_EQ(log.Count(UrpNativeRenderHook::InitializedLine), 1);
    EXPECT_EQ(log.Count(BiNativePipelineHooks::InitializedLine), 1);
    // One error per hook: the second hook asks for the library again after the first has failed.
    EXPECT_EQ(Count(log, engine::LogLevel::Error, "Unable to load native library 'mediapipe_jni'"),
              2);
    EXPECT_EQ(Commands(UrpNativeRenderHook::NativeCmdBuffer()), 0u);
    EXPECT_EQ(Commands(BiNativePipelineHooks::NativeCmdBuffer()), 0u);
    EXPECT_EQ(engine::Camera::OnPostRenderAny().Count(), postRenderListeners);

    CountingListener listener;
    NativePipelineHooks::SubscribeGpuInitialized(listener.Listener());
    rig.Harness().RegisterScene("First", [](engine::Scene&) {});
    rig.Harness().LoadScene("First");
    // The cameras belong to the first scene: its load replaces whatever was there.
    rig.AddCamera("Main Camera");
    // Drops the two load errors counted above, so the check after the frames covers rendering
    // alone.
    log.Clear();
    rig.Harness().Step(3);
    EXPECT_EQ(Count(log, engine::LogLevel::Error, ""), 0);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_FALSE(NativePipelineHooks::IsGpuReady());
    std::filesystem::remove_all(folder);
}

}  // namespace
