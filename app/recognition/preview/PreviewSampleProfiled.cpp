/*
 * Starts a camera preview with recording, after an optional tuning step that measures the device
 * or reuses a stored calibration. Awake subscribes to the GPU-ready event; OnGpuReady then sends
 * the configure request and starts a routine that waits for the camera permission and the tuning
 * result before SetupPipeline builds the texture and pipeline. A second routine saves a fresh
 * calibration. The routines share autoconfigureClient, which stays until OnDestroy.
 */
#include "app/recognition/preview/PreviewSampleProfiled.h"

#include <cstdio>
#include <exception>

#include "app/recognition/bindings/AutoconfigurePipelineService.h"
#include "app/recognition/bindings/PreviewPipelineService.h"
#include "app/recognition/hooks/ErrorText.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "app/recognition/preview/AppDataFolder.h"
#include "app/recognition/proto/MessageConventions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/android/Permission.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RawImage.h"

namespace recognition {
namespace {

using namespace Quor::Bindings::Autoconfigure;
using namespace Quor::Bindings::Preview;

std::string Tagged(const std::string& text) {
    return std::string(PreviewSampleProfiled::Tag) + " " + text;
}

bool CameraPermitted() {
    return engine::Permission::HasUserAuthorizedPermission(engine::Permission::Camera);
}

// Called only when the override is not Auto, so two names are enough; like the flip decision
// itself, it treats anything but Flipped as not flipped.
const char* FlipName(PreviewSampleProfiled::FlipOverride over) {
    return over == PreviewSampleProfiled::FlipOverride::Flipped ? "Flipped" : "NotFlipped";
}

}  // namespace

// Defined here, where both service types are complete, so that the owning pointers can delete
// them.
PreviewSampleProfiled::PreviewSampleProfiled() = default;
PreviewSampleProfiled::~PreviewSampleProfiled() = default;

void PreviewSampleProfiled::Awake() {
    if (matchPipelineFrameRate) {
        engine::Engine::Current().targetFrameRate = pipelineFrameRate;
        engine::Log::Info(Tagged("capped the engine's render loop to " +
                                 std::to_string(pipelineFrameRate) +
                                 " frames per second to match the pipeline"));
    }
    // May call OnGpuReady before returning, and so before Start has asked for the camera
    // permission; the setup routine therefore waits for the permission instead of testing it once.
    NativePipelineHooks::SubscribeGpuInitialized(
        GpuReadyListener::Of<&PreviewSampleProfiled::OnGpuReady>(this));
}

// Only asks; the answer is picked up by the polling in SetupWhenPermitted.
void PreviewSampleProfiled::Start() {
    if (!CameraPermitted()) {
        engine::Permission::RequestUserPermission(engine::Permission::Camera);
    }
}

void PreviewSampleProfiled::OnDestroy() {
    NativePipelineHooks::UnsubscribeGpuInitialized(
        GpuReadyListener::Of<&PreviewSampleProfiled::OnGpuReady>(this));
    // Recording is stopped before the pipeline is disposed, and the pipeline goes before the
    // texture it was given. Each part is tested by itself, since destruction can come before setup
    // or after a setup that failed halfway.
    if (pipeline) {
        (void)pipeline->StopRecording();
        pipeline->Dispose();
        pipeline.reset();
    }
    if (previewTexture) {
        previewTexture->Release();
        previewTexture.reset();
    }
    // Its routines end with the component, so nothing asks the service any more.
    if (autoconfigureClient) {
        autoconfigureClient->Dispose();
        autoconfigureClient.reset();
    }
}

// Also false when there is no client, so a loop on this needs one to exist: SetupWhenPermitted
// tests for it first, and StoreCalibrationWhenReady is started only after the client was made.
bool PreviewSampleProfiled::IsAutoconfigureReady() {
    if (!autoconfigureClient) {
        return false;
    }
    return autoconfigureClient->IsConfigureReady().success();
}

void PreviewSampleProfiled::OnGpuReady() {
    if (started) {
        return;
    }
    started = true;
    // Comes before the setup routine, which looks for the client to decide whether to wait; in the
    // other order it could find none and skip the tuning.
    BeginAutoconfigure();
    StartRoutine(SetupWhenPermitted());
}

// Errors raised here end as a warning, so OnGpuReady still goes on to start the setup routine.
void PreviewSampleProfiled::BeginAutoconfigure() {
    if (!autoconfigure) {
        return;
    }
    try {
        autoconfigureClient = std::make_unique<AutoconfigurePipelineService>();
        ConfigureRequest request;
        request.mutable_base_options()->set_enable_profiling(enableProfiling);
        request.mutable_request()->set_target_fps(targetFps);
        request.mutable_request()->set_gpu_budget(gpuBudget);
        request.mutable_request()->set_cpu_budget(cpuBudget);

        const std::string stored = engine::PreferenceStore::Default().GetString(CalibrationKey, "");
        if (!stored.empty()) {
            // A separate try, so unreadable stored text costs only the cached calibration and the
            // configure request is still sent.
            try {
                *request.mutable_cached_calibration() = ParseBase64<DeviceCalibration>(stored);
            } catch (const std::exception&) {
                // Leaves the field unset, so the request goes out as if nothing had been stored.
                request.clear_cached_calibration();
                engine::Log::Warning(Tagged("stored calibration unreadable; re-measuring"));
            }
        }

        const ConfigureResponse reply = autoconfigureClient->ConfigureAsync(request);
        // A reply from the cache can be stored right away. Otherwise the result comes later, and a
        // routine waits for it while the setup goes on by itself.
        if (reply.from_cache()) {
            engine::Log::Info(Tagged("autoconfigure: stored calibration used, no measurement"));
            StoreCalibration(reply.has_calibration() ? &reply.calibration() : nullptr);
        } else {
            engine::Log::Info(Tagged("autoconfigure: measuring this session"));
            StartRoutine(StoreCalibrationWhenReady());
        }
    } catch (...) {
        engine::Log::Warning(Tagged("autoconfigure unavailable: ") + CurrentErrorMessage());
    }
}

engine::Routine PreviewSampleProfiled::SetupWhenPermitted() {
    float waited = 0;
    // A permission already granted skips the loop without losing a frame. Otherwise frame times
    // are added up: at 30 frames per second each pass adds about 0.033 s until the sum reaches
    // PermissionTimeout.
    while (!CameraPermitted() && waited < PermissionTimeout) {
        waited += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends on a grant or on the timeout, so the permission is asked once more to tell
    // them apart.
    if (!CameraPermitted()) {
        engine::Log::Error(Tagged("CAMERA permission denied; preview will not start"));
        co_return;
    }
    // The client is null when it could not be created; the preview then starts without waiting for
    // a profile.
    if (autoconfigure && autoconfigureClient) {
        float configurationWait = 0;
        while (!IsAutoconfigureReady()) {
            configurationWait += engine::Time::DeltaTime();
            // Called once per waiting frame with the seconds so far, the first time with a single
            // frame's duration; not called at all when the profile is ready at once.
            if (onAutoconfigureProgress) {
                onAutoconfigureProgress(configurationWait);
            }
            co_await engine::NextFrame();
        }
        // Short waits are not logged: 0.4 s writes nothing, while 2.34 s is reported as "2.3s".
        if (configurationWait > 0.5f) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(configurationWait));
            engine::Log::Info(
                Tagged(std::string("autoconfigure profile ready after ") + seconds + "s"));
        }
    }
    // Puts setup at least one frame after the GPU-ready call, even when nothing had to be waited
    // for, so the pipeline is not built inside that notification.
    co_await engine::NextFrame();
    SetupPipeline();
}

// Polls once a second, not once a frame, because the preview does not depend on the calibration
// being saved.
engine::Routine PreviewSampleProfiled::StoreCalibrationWhenReady() {
    while (!IsAutoconfigureReady()) {
        co_await engine::WaitForSeconds(1);
    }
    try {
        const ConfigureResponse reply = autoconfigureClient->AwaitConfigure();
        // An unsuccessful reply leaves an earlier stored calibration as it was.
        if (reply.success()) {
            StoreCalibration(reply.has_calibration() ? &reply.calibration() : nullptr);
        }
    } catch (...) {
        engine::Log::Warning(Tagged("could not store calibration: ") + CurrentErrorMessage());
    }
}

void PreviewSampleProfiled::StoreCalibration(const DeviceCalibration* calibration) {
    // A format version of 0, protobuf's default for an unset number, counts as no calibration and
    // must not replace a stored one.
    if (calibration == nullptr || calibration->format_version() == 0) {
        return;
    }
    engine::PreferenceStore& store = engine::PreferenceStore::Default();
    // Saved as Base64 text because the value goes in as a string; BeginAutoconfigure reads the
    // same key in the next run.
    store.SetString(CalibrationKey, ToBase64(*calibration));
    store.Save();
    engine::Log::Info(Tagged("calibration stored; this device will not measure again"));
}

// Auto here goes by the renderer, not by the uv origin: with a render-pipeline asset the result is
// (0, 1, 1, -1), without one (0, 0, 1, 1). Only an override is logged.
engine::Rect PreviewSampleProfiled::PreviewUvRect() const {
    bool flip = false;
    if (forceFlipPreview == FlipOverride::Auto) {
        flip = engine::Graphics::HasRenderPipelineAsset();
    } else {
        engine::Log::Info(
            Tagged(std::string("preview flip overridden to ") + FlipName(forceFlipPreview)));
        flip = forceFlipPreview == FlipOverride::Flipped;
    }
    return flip ? engine::Rect{0, 1, 1, -1} : engine::Rect{0, 0, 1, 1};
}

void PreviewSampleProfiled::SetupPipeline() {
    // Called from a routine, so errors are logged here and do not leave it. What was already built
    // stays in the members, and OnDestroy releases it.
    try {
        // An image that is already set is kept; the children are searched only without one.
        if (!targetImage) {
            targetImage = GetComponentInChildren<engine::RawImage>();
        }
        if (!targetImage) {
            engine::Log::Error(Tagged("no RawImage found"));
            return;
        }
        previewTexture = std::make_shared<engine::RenderTexture>(
            PreviewWidth, PreviewHeight, 0, engine::RenderTextureFormat::BGRA32);
        // Has to precede Create, and Create has to precede GlName below, which hands the texture
        // to the pipeline.
        previewTexture->enableRandomWrite = true;
        previewTexture->Create();
        targetImage->texture = previewTexture;
        targetImage->uvRect = PreviewUvRect();

        pipeline = std::make_unique<PreviewPipelineService>();
        PreviewOpenRequest open;
        open.mutable_options()->set_enable_profiling(enableProfiling);
        // A folder name here makes the pipeline read fixed frames in place of the camera; the
        // warning keeps such a run from being taken for live capture.
        if (!mockFramesDir.empty()) {
            open.mutable_options()->set_camera_mock_frames_dir(mockFramesDir);
            engine::Log::Warning(Tagged("camera replaced by fixed frames from '" + mockFramesDir +
                                        "' -- benchmark mode, not live capture."));
        }
        (void)pipeline->OpenPipeline(open);

        AddPreviewRequest add;
        add.set_target_graph("Quor/Pipelines/Preview");
        add.set_texture_ptr(previewTexture->GlName());
        add.set_view_ptr(0);
        (void)pipeline->AddPreview(add);

        PreviewStartRequest start;
        start.set_output_hdf5_file(AppDataFolder() + "/output.h5");
        (void)pipeline->StartRecording(start);

        // With both settings on, the line reads "preview started (profiling=True,
        // autoconfigured)".
        engine::Log::Info(Tagged(std::string("preview started (profiling=") +
                                 (enableProfiling ? "True" : "False") +
                                 (autoconfigure ? ", autoconfigured" : "") + ")"));
    } catch (...) {
        // C++ errors carry no stack; the error's type stands where a trace would.
        engine::Log::Error(Tagged("setup failed: ") + CurrentErrorMessage() + "\n" +
                           CurrentErrorType());
    }
}

}  // namespace recognition
