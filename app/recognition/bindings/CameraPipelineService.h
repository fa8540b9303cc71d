#pragma once
// Client of the camera service: capture with an optional landmark recording. The app never
// calls it; it completes the native interface. Operations as PipelineClient says.
#include "app/recognition/bindings/PipelineClient.h"
#include "camera_interface.pb.h"

namespace recognition {

class CameraPipelineService : public PipelineClient {
public:
    using CameraEmpty = Quor::Bindings::Camera::CameraEmpty;

    static constexpr const char* ClassName = "CameraPipelineService";

    CameraPipelineService();

    CameraEmpty StartRecording(const Quor::Bindings::Camera::CameraStartRequest& request);
    CameraEmpty StopRecording(const CameraEmpty& request = {});
    CameraEmpty OpenPipeline(const Quor::Bindings::Camera::CameraOpenRequest& request);
    CameraEmpty ClosePipeline(const CameraEmpty& request = {});
};

}  // namespace recognition
