#include "app/recognition/engine/SlrEngine.h"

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

// Shared by every engine in every scene. Never destroyed: the pipeline is closed on quit, and a
// run that ends otherwise leaves its native context to the end of the process.
struct ProcessState {
    std::unique_ptr<DynamicSLRPipelineService> pipeline;
    std::shared_ptr<engine::RenderTexture> dynamicSlrTexture;
    bool recording = false;
    // Alive while the quit handler is registered: held by that handler, so it goes with the
    // engine whose notification holds it.
    std::weak_ptr<void> quitHook;
};

ProcessState& Shared() {
    static auto* state = new ProcessState();
    return *state;
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

#ifdef ZUDAV_DEBUG_LOGS
void Dbg(const std::string& message) {
    engine::Log::Info("[SLRDBG] " + message);
}
#endif

}  // namespace

SlrEngine::SlrEngine() = default;
SlrEngine::~SlrEngine() = default;

void SlrEngine::SetSigns(std::vector<std::string> signs) {
    _signs = std::move(signs);
    UpdateVocab();
}

bool SlrEngine::IsPipelineReady() const {
    return Shared().pipeline != nullptr;
}

bool SlrEngine::HasPipeline() {
    return Shared().pipeline != nullptr;
}

bool SlrEngine::IsRecording() {
    return Shared().recording;
}

std::shared_ptr<engine::RenderTexture> SlrEngine::PreviewTexture() {
    return Shared().dynamicSlrTexture;
}

bool SlrEngine::QuitHooked() {
    return !Shared().quitHook.expired();
}

void SlrEngine::OnEnable() {
    if (!HasPipeline()) {
        return;
    }
    AttachPreview();
    ResumeRecording();
    UpdateVocab();
}

void SlrEngine::Start() {
    if (!previewImage) {
        engine::Log::Error("[SlrEngine] Please assign a RawImage to display the camera preview.");
        return;
    }
    engine::Log::Info("[SlrEngine] Initializing Dynamic SLR Pipeline...");
    NativePipelineHooks::SubscribeGpuInitialized(
        GpuReadyListener::Of<&SlrEngine::SetupPipeline>(this));
}

void SlrEngine::OnDisable() {
    SuspendRecording("component disabled");
}

void SlrEngine::OnApplicationPause(bool paused) {
    if (paused) {
        SuspendRecording("app paused");
        return;
    }
    AttachPreview();
    ResumeRecording();
}

void SlrEngine::OnDestroy() {
    NativePipelineHooks::UnsubscribeGpuInitialized(
        GpuReadyListener::Of<&SlrEngine::SetupPipeline>(this));
}

void SlrEngine::SetupPipeline() {
    ProcessState& shared = Shared();
    try {
        if (shared.pipeline) {
            AttachPreview();
            ResumeRecording();
            UpdateVocab();
            return;
        }
        HookQuit();
        auto texture = std::make_shared<engine::RenderTexture>(PreviewWidth, PreviewHeight, 0,
                                                               engine::RenderTextureFormat::BGRA32);
        texture->enableRandomWrite = true;
        texture->dontUnloadUnusedAsset = true;
        texture->Create();
        shared.dynamicSlrTexture = texture;
        AttachPreview();

        shared.pipeline = std::make_unique<DynamicSLRPipelineService>();
        const auto opened = shared.pipeline->OpenPipeline(
            SlrEngineMessages::OpenRequest({enableHdf5, enableOverlay, drawPose, gallery, topK}));
        if (!opened.success()) {
            // The client stays; the opening is not tried again in this process.
            engine::Log::Error("[SlrEngine] OpenPipeline failed: " + opened.error_message());
            return;
        }
        (void)shared.pipeline->AddDynamicSLR(SlrEngineMessages::AddRequest(
            texture->GlName(), static_cast<std::uint32_t>(texture->Width()),
            static_cast<std::uint32_t>(texture->Height())));
        ResumeRecording();
        UpdateVocab();
        engine::Log::Info(
            "[SlrEngine] Pipeline successfully started and vocabulary subset applied.");
    } catch (...) {
        // C++ errors carry no stack; the error's type stands where a trace would.
        engine::Log::Error("[SlrEngine] Failed to start pipeline: " + CurrentErrorMessage() + "\n" +
                           CurrentErrorType());
    }
}

void SlrEngine::HookQuit() {
    if (QuitHooked()) {
        return;
    }
    auto token = std::make_shared<char>(0);
    Shared().quitHook = token;
    engine::Engine::Current().quitting.Subscribe([token] { CloseForGood(); });
}

void SlrEngine::AttachPreview() {
    const std::shared_ptr<engine::RenderTexture>& texture = Shared().dynamicSlrTexture;
    engine::RawImage* image = previewImage.Get();
    if (image == nullptr || !texture) {
        return;
    }
    image->texture = texture;
    engine::Rect uv = ZUDAv::ZudavPreviewOrientation::UvRect(forceFlipPreview);
    if (mirrorPreview) {
        uv = engine::Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
    }
    image->uvRect = uv;
}

void SlrEngine::ResumeRecording() {
    ProcessState& shared = Shared();
    if (!shared.pipeline || shared.recording) {
        return;
    }
    (void)shared.pipeline->StartRecording(
        SlrEngineMessages::StartRequest(enableHdf5, captureFilePath));
    (void)shared.pipeline->ClearBuffer();
    shared.recording = true;
}

void SlrEngine::SuspendRecording(const char* reason) {
    ProcessState& shared = Shared();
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

void SlrEngine::UpdateVocab() {
    ProcessState& shared = Shared();
    if (!shared.pipeline) {
        return;
    }
    (void)shared.pipeline->SetVocabulary(SlrEngineMessages::VocabularyRequest(_signs));
}

std::optional<std::string> SlrEngine::TriggerRecognizer() {
    ProcessState& shared = Shared();
    if (!shared.pipeline) {
        engine::Log::Warning(std::string("[SlrEngine] trigger ignored: pipeline=null ready=") +
                             Bool(IsPipelineReady()));
        return std::nullopt;
    }
    const DynamicSLRRecognitionResponse reply = shared.pipeline->TriggerRecognition();
    std::optional<std::string> result;
    try {
        result = ReadRecognition(reply);
    } catch (...) {
        ClearAfterRecognition();
        throw;
    }
    ClearAfterRecognition();
    return result;
}

std::optional<std::string> SlrEngine::ReadRecognition(const DynamicSLRRecognitionResponse& reply) {
    engine::Label* label = resultText.Get();
    if (!reply.success()) {
        engine::Log::Error("[SlrEngine] recognition FAILED: " + reply.error_message());
        if (label != nullptr) label->text = "Error recognizing";
        return std::nullopt;
    }
    const auto* best = SlrEngineMessages::Best(reply);
    if (best == nullptr) {
        if (label != nullptr) label->text = "No sign detected";
        return std::nullopt;
    }
    if (label != nullptr) {
        char score[64];
        std::snprintf(score, sizeof score, "%.2f", static_cast<double>(best->score()));
        label->text = "Sign: " + best->label() + " (Score: " + score + ")";
    }
    return best->label();
}

void SlrEngine::ClearAfterRecognition() {
    (void)Shared().pipeline->ClearBuffer();
    lastClearTime = engine::Time::RealtimeSinceStartup();
#ifdef ZUDAV_DEBUG_LOGS
    Dbg("buffer cleared after recognition at " + std::to_string(lastClearTime));
#endif
}

void SlrEngine::Update() {
    if (!HasPipeline()) {
        return;
    }
    const bool tap = engine::Input::GetMouseButtonDown(0) ||
                     (engine::Input::TouchCount() > 0 &&
                      engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (tap && tapToTrigger) {
        engine::Log::Info("[SlrEngine] Screen tapped! Triggering recognition...");
        (void)TriggerRecognizer();
    }
    if (logPresence) {
        LogPresence();
    }
}

void SlrEngine::LogPresence() {
    const double now = engine::Time::TimeSinceStart();
    if (now - _lastPresenceLog < 0.5) {
        return;
    }
    _lastPresenceLog = now;
    DynamicSLRPipelineService& pipeline = *Shared().pipeline;
    const bool hand = pipeline.IsHandPresent().present();
    const bool nose = pipeline.IsNosePresent().present();
    const bool shoulder = pipeline.IsShoulderPresent().present();
    engine::Log::Info(std::string("[Presence] hand=") + Bool(hand) + " nose=" + Bool(nose) +
                      " shoulder=" + Bool(shoulder));
}

void SlrEngine::CloseForGood() {
    ProcessState& shared = Shared();
    if (shared.pipeline) {
        if (shared.recording) {
            (void)shared.pipeline->StopRecording();
            shared.recording = false;
        }
        shared.pipeline->Dispose();
        shared.pipeline.reset();
    }
    if (shared.dynamicSlrTexture) {
        shared.dynamicSlrTexture->Release();
        shared.dynamicSlrTexture.reset();
    }
}

}  // namespace recognition
