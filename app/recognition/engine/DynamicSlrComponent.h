#pragma once
// DynamicSlrComponent: what the game's recognition engine (SlrEngine) and the interactive
// recognition sample (InteractiveSLRSample) share, step for step. Each kind of component owns,
// for the whole process, one dynamic sign-recognition pipeline, opened once after the native GPU
// side reports ready and closed only when the app quits, and one 1280 x 720 texture that the
// library draws the camera preview into (its DynamicSlrProcess). While a component is active the
// camera captures; the vocabulary of recogniser class labels can be set, and one synchronous
// recognition tells which sign was just performed. The two kinds differ only in their log tag,
// two defaults and which process-wide state they use: an engine and a sample alive at once have
// two pipelines, each with its own native context and texture.
//
// A kind's pipeline, texture and recording flag are shared by every component of that kind in
// every scene and survive scene loads: a newly loaded one re-attaches the texture to its own
// image and resumes capture. Main thread only; every pipeline call blocks until the library
// answers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/recognition/hooks/ZudavPreviewOrientation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace Quor::Bindings::DynamicSLR {
class DynamicSLRRecognitionResponse;
}

namespace recognition {

class DynamicSLRPipelineService;

// The process-wide side of one kind of recognition component. Never destroyed: the pipeline is
// closed on quit, and a run that ends otherwise leaves its native context to the end of the
// process.
class DynamicSlrProcess {
public:
    DynamicSlrProcess();
    ~DynamicSlrProcess();
    DynamicSlrProcess(const DynamicSlrProcess&) = delete;
    DynamicSlrProcess& operator=(const DynamicSlrProcess&) = delete;

    [[nodiscard]] bool HasPipeline() const { return pipeline != nullptr; }
    [[nodiscard]] bool IsRecording() const { return recording; }
    [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& PreviewTexture() const {
        return dynamicSlrTexture;
    }
    // True while CloseForGood is registered with the running engine's quitting notification; an
    // engine that goes away takes its registration with it.
    [[nodiscard]] bool QuitHooked() const { return !quitHook.expired(); }
    // Stops capture, disposes the pipeline (without closing it) and releases the texture.
    void CloseForGood();

private:
    friend class DynamicSlrComponent;

    std::unique_ptr<DynamicSLRPipelineService> pipeline;
    std::shared_ptr<engine::RenderTexture> dynamicSlrTexture;
    bool recording = false;
    // Alive while the quit handler is registered: held by that handler.
    std::weak_ptr<void> quitHook;
};

class DynamicSlrComponent : public engine::Component {
public:
    using FlipOverride = ZUDAv::ZudavPreviewOrientation::FlipOverride;

    static constexpr int PreviewWidth = 1280;
    static constexpr int PreviewHeight = 720;

    // UI Components
    // Where the camera preview shows; required: without it the component never sets up.
    engine::Ref<engine::RawImage> previewImage;
    // Optional; shows the outcome of each recognition.
    engine::Ref<engine::Label> resultText;

    // Preview
    // Vertical flip: decided from the graphics API unless overridden.
    FlipOverride forceFlipPreview = FlipOverride::Auto;
    // Mirrors the preview horizontally like a selfie camera; the recogniser sees unmirrored frames.
    bool mirrorPreview = true;

    // Recognition (sent when the pipeline opens)
    // The reference gallery behind recognition; a missing gallery fails the set-up.
    std::optional<std::string> gallery{"zanth"};
    std::int32_t topK = 5;

    // Overlay
    // The landmark overlay on the preview; with drawPose the pose skeleton too.
    bool enableOverlay = true;
    bool drawPose = false;

    // Landmark capture (debugging only)
    // Per-frame landmarks in HDF5 to captureFilePath (empty: no file); also tells the library at
    // open whether to build its writer at all.
    bool enableHdf5 = false;
    std::string captureFilePath;

    // Demo
    // Recognise on every tap or left click (off when the game drives recognition).
    bool tapToTrigger = false;
    // Logs hand, nose and shoulder presence about twice a second.
    bool logPresence = false;

    ~DynamicSlrComponent() override;

    // The vocabulary: recogniser class labels recognition is restricted to. Setting it applies
    // it at once when the pipeline is set up; otherwise it is sent at set-up or activation.
    [[nodiscard]] const std::vector<std::string>& Signs() const { return _signs; }
    void SetSigns(std::vector<std::string> signs);

    // One synchronous recognition: the best-scoring label, or nothing when there is no pipeline,
    // nothing was recognised or the recognition failed (shown in resultText when assigned). The
    // frame buffer is cleared afterwards. Errors of the recognition call itself (a disposed
    // client, a reply that does not parse) reach the caller without that clear.
    [[nodiscard]] std::optional<std::string> TriggerRecognizer();

    // Real time since start-up at the last buffer clear after a recognition; -1 before any.
    [[nodiscard]] double LastClearTime() const { return lastClearTime; }
    // The bracketed tag of this kind's log lines ("[SlrEngine]").
    [[nodiscard]] const std::string& LogTag() const { return tag_; }

protected:
    // `tag` opens this kind's log lines; `process` is this kind's process-wide state.
    DynamicSlrComponent(std::string tag, DynamicSlrProcess& process);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // The GPU-ready listener: opens the pipeline once per process, or joins the open one.
    void SetupPipeline();
    void HookQuit();
    void AttachPreview();
    void ResumeRecording();
    void SuspendRecording(const char* reason);
    void UpdateVocab();
    [[nodiscard]] bool IsPipelineReady() const;
    [[nodiscard]] std::optional<std::string> ReadRecognition(
        const Quor::Bindings::DynamicSLR::DynamicSLRRecognitionResponse& reply);
    void ClearAfterRecognition();
    void LogPresence();

    std::string tag_;
    DynamicSlrProcess& process_;
    std::vector<std::string> _signs{"yellow", "red", "owl", "dad", "elephant"};
    double _lastPresenceLog = 0;
    double lastClearTime = -1;
};

}  // namespace recognition
