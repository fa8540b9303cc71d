#pragma once
// PreviewSampleProfiled: the camera preview of the native preview service, set up for measuring a
// device. Beside what the plain sample does it can switch on the library's stage timings, cap the
// engine's frame rate, replace the camera by fixed frames, override the preview flip, and
// autoconfigure the device first. A measured calibration is kept, Base64 under
// "ZUDAv.DeviceCalibration" in the preference store, so a device is measured only once; this
// component is the only reader and writer of that key. Main thread only; every call blocks.
//
// Autoconfiguration never stops the preview: without a stored calibration, with an unreadable
// one, or when the service cannot be started, the preview still opens once the camera
// permission is granted (after the configuration has finished, when one runs).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace Quor::Bindings::Autoconfigure {
class DeviceCalibration;
}

namespace recognition {

class AutoconfigurePipelineService;
class PreviewPipelineService;

class PreviewSampleProfiled : public engine::Component {
public:
    enum class FlipOverride { Auto = 0, Flipped = 1, NotFlipped = 2 };

    static constexpr const char* Tag = "[ZUDAv]";
    static constexpr const char* CalibrationKey = "ZUDAv.DeviceCalibration";
    static constexpr int PreviewWidth = 1280;
    static constexpr int PreviewHeight = 720;
    // How long the preview waits for the camera permission before giving up.
    static constexpr float PermissionTimeout = 60;

    // The raw image the preview renders into; none: the first raw image among the children.
    engine::Ref<engine::RawImage> targetImage;
    // The library's stage timings.
    bool enableProfiling = false;
    // Caps the engine's frame rate to pipelineFrameRate at creation (and leaves it so).
    bool matchPipelineFrameRate = false;
    int pipelineFrameRate = 30;
    // Measures the device, or reuses its stored calibration, before the preview starts.
    bool autoconfigure = false;
    // Fractions (0 to 1) of the GPU and CPU the host intends to use itself.
    float gpuBudget = 0.5f;
    float cpuBudget = 0.5f;
    int targetFps = 30;
    // Benchmarking: a folder of fixed frames in place of the camera; empty: the live camera.
    std::string mockFramesDir;
    FlipOverride forceFlipPreview = FlipOverride::Auto;
    // Told the seconds waited so far, once a frame while the preview waits for autoconfiguration.
    std::function<void(float)> onAutoconfigureProgress;

    PreviewSampleProfiled();
    ~PreviewSampleProfiled() override;

    // Whether the running configuration has finished; false without an autoconfiguration client.
    // Errors of the query itself reach the caller.
    [[nodiscard]] bool IsAutoconfigureReady();

    // The GPU-ready reaction, once: autoconfiguration, then the wait for permission and preview.
    void OnGpuReady();
    void BeginAutoconfigure();
    engine::Routine SetupWhenPermitted();
    engine::Routine StoreCalibrationWhenReady();
    // Keeps a calibration that is present and has a non-zero format version; else nothing.
    void StoreCalibration(const Quor::Bindings::Autoconfigure::DeviceCalibration* calibration);
    [[nodiscard]] engine::Rect PreviewUvRect() const;
    void SetupPipeline();

    // State, for whoever needs to know (tests, diagnostics).
    [[nodiscard]] bool HasPreviewPipeline() const { return pipeline != nullptr; }
    [[nodiscard]] bool HasAutoconfigureClient() const { return autoconfigureClient != nullptr; }
    [[nodiscard]] std::shared_ptr<engine::RenderTexture> PreviewTexture() const {
        return previewTexture;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<PreviewPipelineService> pipeline;
    std::shared_ptr<engine::RenderTexture> previewTexture;
    std::unique_ptr<AutoconfigurePipelineService> autoconfigureClient;
    bool started = false;
};

}  // namespace recognition
