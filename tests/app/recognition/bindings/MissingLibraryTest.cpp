// The clients when the native library is not where the loader looks, and once it arrives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/recognition/bindings/DynamicSLRPipelineService.h"
#include "app/recognition/bindings/NativeErrors.h"

namespace {

using namespace recognition;

TEST(MissingLibrary, ConstructionRaisesUntilTheLibraryCanBeLoaded) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zanth_native_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("ZANTH_NATIVE_DIR", folder.c_str(), 1);

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            DynamicSLRPipelineService pipeline;
            ADD_FAILURE() << "constructed without a library";
        } catch (const LibraryNotFoundError& error) {
            EXPECT_EQ(error.Library(), "mediapipe_jni");
        }
    }

    // A failed load is not remembered: once the file is there, the next client gets it.
    std::filesystem::copy_file(ZANTH_BINARY_DIR "/native/libmediapipe_jni.so",
                               folder / "libmediapipe_jni.so");
    {
        DynamicSLRPipelineService pipeline;
        EXPECT_TRUE(pipeline.OpenPipeline({}).success());
        pipeline.Dispose();
    }
    EXPECT_EQ(NativeLibrary::LoadedPath(), (folder / "libmediapipe_jni.so").string());
    std::filesystem::remove_all(folder);
}

}  // namespace
