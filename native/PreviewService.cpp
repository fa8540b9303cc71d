// The preview service: the camera drawn into the app's texture, with an optional recording.
#include "native/Pipeline.h"
#include "native/Replies.h"
#include "preview_interface.pb.h"

namespace native {

std::string HandlePreview(Pipeline& pipeline, int method, std::string_view bytes) {
    using namespace Quor::Bindings::Preview;
    enum { AddPreview, StartRecording, StopRecording, OpenPipeline, ClosePipeline };
    pipeline.Tick();
    if (method == OpenPipeline) {
        PreviewOpenRequest request;
        if (!ReadRequest(bytes, request)) {
            return Failure<PreviewEmpty>(MalformedRequest);
        }
        if (pipeline.open) {
            return Failure<PreviewEmpty>(AlreadyOpen);
        }
        pipeline.options = request.options();
        pipeline.open = true;
        return Success<PreviewEmpty>();
    }
    if (!pipeline.open) {
        return Failure<PreviewEmpty>(NotOpen);
    }
    switch (method) {
        case AddPreview: {
            AddPreviewRequest request;
            if (!ReadRequest(bytes, request)) {
                return Failure<PreviewEmpty>(MalformedRequest);
            }
            if (request.target_graph().empty()) {
                return Failure<PreviewEmpty>("target_graph is empty");
            }
            pipeline.graph = request.target_graph();
            pipeline.texture = request.texture_ptr();
            pipeline.textureWidth = request.texture_width();
            pipeline.textureHeight = request.texture_height();
            return Success<PreviewEmpty>();
        }
        case StartRecording: {
            PreviewStartRequest request;
            if (!ReadRequest(bytes, request)) {
                return Failure<PreviewEmpty>(MalformedRequest);
            }
            return Outcome<PreviewEmpty>(pipeline.StartCapture(request.output_hdf5_file()));
        }
        case StopRecording:
            pipeline.StopCapture();
            return Success<PreviewEmpty>();
        case ClosePipeline:
            pipeline.StopCapture();
            pipeline.open = false;
            return Success<PreviewEmpty>();
        default:
            return Failure<PreviewEmpty>(UnknownMethod(method));
    }
}

}  // namespace native
