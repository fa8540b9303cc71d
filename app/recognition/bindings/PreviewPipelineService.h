#pragma once
// Client of the preview service: the camera drawn into the app's texture, with an optional
// landmark recording. Operations as PipelineClient says.
#include "app/recognition/bindings/PipelineClient.h"
#include "preview_interface.pb.h"

namespace recognition {

class PreviewPipelineService : public PipelineClient {
public:
    using PreviewEmpty = Quor::Bindings::Preview::PreviewEmpty;

    static constexpr const char* ClassName = "PreviewPipelineService";

    PreviewPipelineService();

    PreviewEmpty AddPreview(const Quor::Bindings::Preview::AddPreviewRequest& request);
    PreviewEmpty StartRecording(const Quor::Bindings::Preview::PreviewStartRequest& request);
    PreviewEmpty StopRecording(const PreviewEmpty& request = {});
    PreviewEmpty OpenPipeline(const Quor::Bindings::Preview::PreviewOpenRequest& request);
    PreviewEmpty ClosePipeline(const PreviewEmpty& request = {});
};

}  // namespace recognition
