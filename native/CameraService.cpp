// The camera service: capture with an optional landmark recording, no preview.
#include "camera_interface.pb.h"
#include "native/Pipeline.h"
#include "native/Replies.h"

namespace native {

std::string HandleCamera(Pipeline& pipeline, int method, std::string_view bytes) {
    using namespace Quor::Bindings::Camera;
    // The order gives the method numbers of the interface, so it must not change.
    enum { StartRecording, StopRecording, OpenPipeline, ClosePipeline };
    pipeline.Tick();
    // Opening is handled ahead of the check below because it is the one call that is valid on a
    // closed pipeline. Options are stored only after both refusals, so a failed open leaves a
    // running pipeline's options alone.
    if (method == OpenPipeline) {
        CameraOpenRequest request;
        if (!ReadRequest(bytes, request)) {
            return Failure<CameraEmpty>(MalformedRequest);
        }
        if (pipeline.open) {
            return Failure<CameraEmpty>(AlreadyOpen);
        }
        pipeline.options = request.options();
        pipeline.open = true;
        return Success<CameraEmpty>();
    }
    // On a closed pipeline even an unknown method number gets this answer.
    if (!pipeline.open) {
        return Failure<CameraEmpty>(NotOpen);
    }
    switch (method) {
        case StartRecording: {
            CameraStartRequest request;
            if (!ReadRequest(bytes, request)) {
                return Failure<CameraEmpty>(MalformedRequest);
            }
            return Outcome<CameraEmpty>(pipeline.StartCapture(request.output_hdf5_file()));
        }
        case StopRecording:
            pipeline.StopCapture();
            return Success<CameraEmpty>();
        case ClosePipeline:
            // Capture is stopped before the pipeline is marked closed, so closing during a
            // recording needs no separate StopRecording.
            pipeline.StopCapture();
            pipeline.open = false;
            return Success<CameraEmpty>();
        default:
            return Failure<CameraEmpty>(UnknownMethod(method));
    }
}

}  // namespace native
