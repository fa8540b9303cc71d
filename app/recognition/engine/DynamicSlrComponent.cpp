/*
 * Runs sign recognition over a pipeline that components of one kind share through a
 * DynamicSlrProcess. Start subscribes SetupPipeline to the GPU-ready notification; the first run
 * creates the texture, opens the pipeline, attaches the graph and starts capture, while later ones
 * join what exists. Enabling, disabling and pausing then switch capture on and off, and the shared
 * recording flag keeps starts and stops paired. A trigger, from a tap or a caller, recognises,
 * turns the reply into a label and clears the frame buffer.
 */
#include "app/recognition/engine/DynamicSlrComponent.h"

#include <cstdio>
#include <utility>

#include "app/recognition/bindings/DynamicSLRPipelineService.h"
#include "app/recognition/engine/SlrEngineMessages.h"
#include "app/recognition/hooks/ErrorText.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace recognition {
namespace {

using Quor::Bindings::DynamicSLR::DynamicSLRRecognitionResponse;

const char* Bool(bool value) {
    return value ? "True" : "False";
}

#ifdef ZUDAV_DEBUG_LOGS
void Dbg(const std::string& message) {
    engine::Log::Info("[SLRDBG] " + message);
}
#endif

}  // namespace

// Defined here because the unique_ptr member needs the complete DynamicSLRPipelineService, which
// the header only declares.
DynamicSlrProcess::DynamicSlrProcess() = default;
DynamicSlrProcess::~DynamicSlrProcess() = default;

// Capture stops before Dispose because a disposed client raises on further calls. Each part is
// reset once released, so a second call finds nothing to do.
void DynamicSlrProcess::CloseForGood() {
    if (pipeline) {
        if (recording) {
            (void)pipeline->StopRecording();
            recording = false;
        }
        pipeline->Dispose();
        pipeline.reset();
    }
    if (dynamicSlrTexture) {
        dynamicSlrTexture->Release();
        dynamicSlrTexture.reset();
    }
}

DynamicSlrComponent::DynamicSlrComponent(std::string tag, DynamicSlrProcess& process)
    : tag_(std::move(tag)), process_(process) {}

DynamicSlrComponent::~DynamicSlrComponent() = default;

void DynamicSlrComponent::SetSigns(std::vector<std::string> signs) {
    _signs = std::move(signs);
    UpdateVocab();
}

bool DynamicSlrComponent::IsPipelineReady() const {
    return process_.HasPipeline();
}

// Before the first set-up there is no pipeline, so this does nothing and SetupPipeline takes the
// same three steps later. When a scene loads after set-up, this already joins the shared pipeline.
void DynamicSlrComponent::OnEnable() {
    if (!process_.HasPipeline()) {
        return;
    }
    AttachPreview();
    ResumeRecording();
    UpdateVocab();
}

// Without a preview image the component never subscribes, so it cannot be the one that opens the
// pipeline.
void DynamicSlrComponent::Start() {
    if (!previewImage) {
        engine::Log::Error(tag_ + " Please assign a RawImage to display the camera preview.");
        return;
    }
    engine::Log::Info(tag_ + " Initializing Dynamic SLR Pipeline...");
    NativePipelineHooks::SubscribeGpuInitialized(
        GpuReadyListener::Of<&DynamicSlrComponent::SetupPipeline>(this));
}

void DynamicSlrComponent::OnDisable() {
    SuspendRecording("component disabled");
}

void DynamicSlrComponent::OnApplicationPause(bool paused) {
    if (paused) {
        SuspendRecording("app paused");
        return;
    }
    AttachPreview();
    ResumeRecording();
}

void DynamicSlrComponent::OnDestroy() {
    // Names the same method and object as Start did, so that the notification no longer holds a
    // pointer to this component once it is gone.
    NativePipelineHooks::UnsubscribeGpuInitialized(
        GpuReadyListener::Of<&DynamicSlrComponent::SetupPipeline>(this));
}

void DynamicSlrComponent::SetupPipeline() {
    DynamicSlrProcess& shared = process_;
    try {
        if (shared.pipeline) {
            AttachPreview();
            ResumeRecording();
            UpdateVocab();
            return;
        }
        // Registered before anything is created, so that a texture or client left by a later
        // failure is still released on quit.
        HookQuit();
        auto texture = std::make_shared<engine::RenderTexture>(PreviewWidth, PreviewHeight, 0,
                                                               engine::RenderTextureFormat::BGRA32);
        texture->enableRandomWrite = true;
        texture->dontUnloadUnusedAsset = true;
        texture->Create();
        shared.dynamicSlrTexture = texture;
        AttachPreview();

        shared.pipeline = std::make_unique<DynamicSLRPipelineService>();
        // The component that gets here first decides overlay, pose, gallery and topK for the whole
        // kind. A later one leaves through the early return above, and its own values are not
        // sent.
        const auto opened = shared.pipeline->OpenPipeline(
            SlrEngineMessages::OpenRequest({enableHdf5, enableOverlay, drawPose, gallery, topK}));
        if (!opened.success()) {
            // The client stays; the opening is not tried again in this process.
            engine::Log::Error(tag_ + " OpenPipeline failed: " + opened.error_message());
            return;
        }
        (void)shared.pipeline->AddDynamicSLR(SlrEngineMessages::AddRequest(
            texture->GlName(), static_cast<std::uint32_t>(texture->Width()),
            static_cast<std::uint32_t>(texture->Height())));
        ResumeRecording();
        UpdateVocab();
        engine::Log::Info(tag_ + " Pipeline successfully started and vocabulary subset applied.");
    } catch (...) {
        // C++ errors carry no stack; the error's type stands where a trace would.
        engine::Log::Error(tag_ + " Failed to start pipeline: " + CurrentErrorMessage() + "\n" +
                           CurrentErrorType());
    }
}

// The handler holds the only lasting reference to the token, and quitHook merely watches it. When
// an engine drops its handlers the token expires, QuitHooked turns false and the next set-up
// registers with the engine then running.
void DynamicSlrComponent::HookQuit() {
    if (process_.QuitHooked()) {
        return;
    }
    auto token = std::make_shared<char>(0);
    process_.quitHook = token;
    DynamicSlrProcess* process = &process_;
    // Captures the process state and not this component, which may be destroyed by a scene load
    // long before the quit.
    engine::Engine::Current().quitting.Subscribe([token, process] { process->CloseForGood(); });
}

void DynamicSlrComponent::AttachPreview() {
    const std::shared_ptr<engine::RenderTexture>& texture = process_.dynamicSlrTexture;
    engine::RawImage* image = previewImage.Get();
    if (image == nullptr || !texture) {
        return;
    }
    image->texture = texture;
    engine::Rect uv = ZUDAv::ZudavPreviewOrientation::UvRect(forceFlipPreview);
    if (mirrorPreview) {
        // Starts at the right edge and gives the width a negative sign, so the image is sampled
        // right to left: (0, 0, 1, 1) becomes (1, 0, -1, 1). Only the displayed image changes; the
        // texture keeps its content.
        uv = engine::Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
    }
    image->uvRect = uv;
}

// Does nothing when capture already runs, perhaps started by another component of this kind.
// Clearing the buffer after the start keeps frames of an earlier capture out of the next
// recognition.
void DynamicSlrComponent::ResumeRecording() {
    DynamicSlrProcess& shared = process_;
    if (!shared.pipeline || shared.recording) {
        return;
    }
    (void)shared.pipeline->StartRecording(
        SlrEngineMessages::StartRequest(enableHdf5, captureFilePath));
    (void)shared.pipeline->ClearBuffer();
    // Set only after both calls return, so if either raises, the next activation tries the start
    // again.
    shared.recording = true;
}

// The flag is shared, so this stops capture for the whole kind. The reason appears only in
// debug-log builds.
void DynamicSlrComponent::SuspendRecording(const char* reason) {
    DynamicSlrProcess& shared = process_;
    if (!shared.pipeline || !shared.recording) {
        return;
    }
    (void)shared.pipeline->StopRecording();
    (void)shared.pipeline->ClearBuffer();
    shared.recording = false;
#ifdef ZUDAV_DEBUG_LOGS
    Dbg(std::string("capture suspended: ") + reason);
#else
    (void)reason;
#endif
}

// Without a pipeline the labels simply stay in _signs until set-up or activation calls this again.
void DynamicSlrComponent::UpdateVocab() {
    if (!process_.pipeline) {
        return;
    }
    (void)process_.pipeline->SetVocabulary(SlrEngineMessages::VocabularyRequest(_signs));
}

std::optional<std::string> DynamicSlrComponent::TriggerRecognizer() {
    DynamicSlrProcess& shared = process_;
    if (!shared.pipeline) {
        engine::Log::Warning(tag_ +
                             " trigger ignored: pipeline=null ready=" + Bool(IsPipelineReady()));
        return std::nullopt;
    }
    const DynamicSLRRecognitionResponse reply = shared.pipeline->TriggerRecognition();
    std::optional<std::string> result;
    // The clear stands on both paths, so the frames just judged are dropped even when reading the
    // reply raises; the error then goes on to the caller.
    try {
        result = ReadRecognition(reply);
    } catch (...) {
        ClearAfterRecognition();
        throw;
    }
    ClearAfterRecognition();
    return result;
}

std::optional<std::string> DynamicSlrComponent::ReadRecognition(
    const DynamicSLRRecognitionResponse& reply) {
    engine::Label* label = resultText.Get();
    if (!reply.success()) {
        engine::Log::Error(tag_ + " recognition FAILED: " + reply.error_message());
        if (label != nullptr) label->text = "Error recognizing";
        return std::nullopt;
    }
    // Points into the reply, so it is valid only while the reply lives; the label is returned as a
    // copy.
    const auto* best = SlrEngineMessages::Best(reply);
    if (best == nullptr) {
        if (label != nullptr) label->text = "No sign detected";
        return std::nullopt;
    }
    if (label != nullptr) {
        char score[64];
        // Two decimals: label "owl" with score 0.876 shows as "Sign: owl (Score: 0.88)".
        std::snprintf(score, sizeof score, "%.2f", static_cast<double>(best->score()));
        label->text = "Sign: " + best->label() + " (Score: " + score + ")";
    }
    return best->label();
}

// Uses the pipeline without a null test; TriggerRecognizer has already made sure there is one.
void DynamicSlrComponent::ClearAfterRecognition() {
    (void)process_.pipeline->ClearBuffer();
    lastClearTime = engine::Time::RealtimeSinceStartup();
#ifdef ZUDAV_DEBUG_LOGS
    Dbg("buffer cleared after recognition at " + std::to_string(lastClearTime));
#endif
}

void DynamicSlrComponent::Update() {
    if (!process_.HasPipeline()) {
        return;
    }
    // One press counts once even if it is reported as both mouse and touch, since the two are
    // joined into a single flag. The touch count is tested first so that touch 0 is read only when
    // it exists.
    const bool tap = engine::Input::GetMouseButtonDown(0) ||
                     (engine::Input::TouchCount() > 0 &&
                      engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (tap && tapToTrigger) {
        engine::Log::Info(tag_ + " Screen tapped! Triggering recognition...");
        (void)TriggerRecognizer();
    }
    if (logPresence) {
        LogPresence();
    }
}

void DynamicSlrComponent::LogPresence() {
    const double now = engine::Time::TimeSinceStart();
    // After a log at 10.0 s, a frame at 10.4 s is skipped and one at 10.5 s logs again. The limit
    // matters because each log costs three blocking pipeline calls.
    if (now - _lastPresenceLog < 0.5) {
        return;
    }
    _lastPresenceLog = now;
    DynamicSLRPipelineService& pipeline = *process_.pipeline;
    const bool hand = pipeline.IsHandPresent().present();
    const bool nose = pipeline.IsNosePresent().present();
    const bool shoulder = pipeline.IsShoulderPresent().present();
    engine::Log::Info(std::string("[Presence] hand=") + Bool(hand) + " nose=" + Bool(nose) +
                      " shoulder=" + Bool(shoulder));
}

}  // namespace recognition
