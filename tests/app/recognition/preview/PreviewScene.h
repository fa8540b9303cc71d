#pragma once
// A rendering scene for the preview samples over the recording library: the app's data folder
// is a fresh temporary folder, the camera permission is granted unless a test says otherwise,
// and each test ends with no reply payload left unfreed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/recognition/hooks/BiNativePipelineHooks.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/android/Permission.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/recognition/hooks/RenderRig.h"
#include "tests/app/recognition/preview/PreviewProbe.h"

namespace recognition_test::preview {

class PreviewScene : public ::testing::Test {
protected:
    void SetUp() override {
        ZANTH_REQUIRE_RENDERING(rig_);
        dataHome_ = std::filesystem::temp_directory_path() /
                    ("zanth_preview_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataHome_);
        ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
        engine::Permission::Reset();
        rig_.AddCamera("Main Camera");
        ClearCalls();
        Logs().Clear();
    }
    void TearDown() override {
        engine::Permission::Reset();
        if (rig_.CanRender()) {
            EXPECT_EQ(OutstandingPayloads(), 0);
        }
        ::unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(dataHome_);
    }

    // Raises the GPU-ready event of this process once, as the app's start-up does.
    void MakeGpuReady() {
        if (recognition::NativePipelineHooks::IsGpuReady()) return;
        recognition::BiNativePipelineHooks::Initialize();
        recognition::NativePipelineHooks::InitializeFacade();
        Step();
        ASSERT_TRUE(recognition::NativePipelineHooks::IsGpuReady());
    }

    // An object holding T and, when asked, a raw image on a child; `configure` sets fields
    // before the component's creation step runs.
    template <class T>
    T* Make(bool withImage = true, const std::function<void(T&)>& configure = {}) {
        engine::Engine& engine = rig_.Harness().GetEngine();
        engine.BeginConstruction();
        engine::RectTransform* root = engine::RectTransform::Create("Preview Sample");
        if (withImage) {
            image_ = engine::RectTransform::Create("Preview", root)
                         ->GetSceneObject()
                         ->AddComponent<engine::RawImage>();
        }
        T* component = root->GetSceneObject()->AddComponent<T>();
        if (configure) configure(*component);
        engine.EndConstruction();
        return component;
    }

    [[nodiscard]] std::string OutputPath() const {
        return (dataHome_ / "zanth/output.h5").string();
    }

    void Step(int frames = 1) { rig_.Harness().Step(frames); }
    engine::LogCapture& Logs() { return rig_.Harness().Logs(); }
    [[nodiscard]] int CountLines(engine::LogLevel level, const std::string& line) {
        int count = 0;
        for (const engine::LogEntry& entry : Logs().Entries()) {
            count += entry.level == level && entry.message == line ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] bool HasLineStartingWith(const std::string& prefix) {
        for (const engine::LogEntry& entry : Logs().Entries()) {
            if (entry.message.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    recognition_test::RenderRig rig_;
    std::filesystem::path dataHome_;
    engine::RawImage* image_ = nullptr;
};

}  // namespace recognition_test::preview
