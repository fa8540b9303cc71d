#pragma once
// PreviewSample: the smallest user of the preview service. Once the native GPU side is ready it
// shows the camera in the first raw image on its object or an active child, and records landmarks
// to "output.h5" in the app's data folder. Each sample owns its own pipeline and texture; both go
// when the sample is destroyed. Main thread only; every pipeline call blocks.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace recognition {

class PreviewPipelineService;

class PreviewSample : public engine::Component {
public:
    static constexpr int PreviewWidth = 1280;
    static constexpr int PreviewHeight = 720;

    PreviewSample();
    ~PreviewSample() override;

    // State, for whoever needs to know (tests, diagnostics).
    [[nodiscard]] bool HasPipeline() const { return pipeline != nullptr; }
    [[nodiscard]] std::shared_ptr<engine::RenderTexture> PreviewTexture() const {
        return previewTexture;
    }
    [[nodiscard]] engine::RawImage* TargetImage() const { return targetImage.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The GPU-ready listener. Errors of the client (no library, no context) reach the caller.
    void SetupPipeline();

    std::unique_ptr<PreviewPipelineService> pipeline;
    std::shared_ptr<engine::RenderTexture> previewTexture;
    engine::Ref<engine::RawImage> targetImage;
};

}  // namespace recognition
