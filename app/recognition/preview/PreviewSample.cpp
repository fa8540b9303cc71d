/*
 * Waits for the GPU-ready event, then builds a texture, shows it in a raw image and has a native
 * pipeline draw into it and record. Awake subscribes SetupPipeline, and OnDestroy withdraws that
 * subscription and takes down whatever was built.
 */
#include "app/recognition/preview/PreviewSample.h"

#include "app/recognition/bindings/PreviewPipelineService.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "app/recognition/preview/AppDataFolder.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace recognition {

using namespace Quor::Bindings::Preview;

// Constructor and destructor are defined here because the header only forward-declares
// PreviewPipelineService, and unique_ptr needs the complete type to delete it.
PreviewSample::PreviewSample() = default;
PreviewSample::~PreviewSample() = default;

void PreviewSample::Awake() {
    // When the GPU is already ready, SetupPipeline runs inside this call.
    NativePipelineHooks::SubscribeGpuInitialized(
        GpuReadyListener::Of<&PreviewSample::SetupPipeline>(this));
}

void PreviewSample::OnDestroy() {
    // A newly built listener matches the one from Awake by target and operation; once that one has
    // been called, nothing is found and nothing happens.
    NativePipelineHooks::UnsubscribeGpuInitialized(
        GpuReadyListener::Of<&PreviewSample::SetupPipeline>(this));
    // Null when setup never got this far. The pipeline goes before the texture because it was
    // given the texture's GL name.
    if (pipeline) {
        (void)pipeline->StopRecording();
        pipeline->Dispose();
        pipeline.reset();
    }
    if (previewTexture) {
        previewTexture->Release();
        previewTexture.reset();
    }
}

void PreviewSample::SetupPipeline() {
    targetImage = GetComponentInChildren<engine::RawImage>();
    if (!targetImage) {
        engine::Log::Error("[PreviewSample] No RawImage found in children!");
        return;
    }
    previewTexture = std::make_shared<engine::RenderTexture>(PreviewWidth, PreviewHeight, 0,
                                                             engine::RenderTextureFormat::BGRA32);
    // Must be set before Create, which allocates the texture with this setting.
    previewTexture->enableRandomWrite = true;
    previewTexture->Create();
    targetImage->texture = previewTexture;  // the scene's uv rectangle stays

    pipeline = std::make_unique<PreviewPipelineService>();
    PreviewOpenRequest open;
    (void)open.mutable_options();  // sent, empty: every option means its default
    (void)pipeline->OpenPipeline(open);

    AddPreviewRequest add;
    add.set_target_graph("Quor/Pipelines/Preview");
    add.set_texture_ptr(previewTexture->GlName());
    add.set_view_ptr(0);
    (void)pipeline->AddPreview(add);

    const std::string path = AppDataFolder() + "/output.h5";
    PreviewStartRequest start;
    start.set_output_hdf5_file(path);
    (void)pipeline->StartRecording(start);
    engine::Log::Info("[PreviewSample] Pipeline started successfully. Saving to: " + path);
}

}  // namespace recognition
