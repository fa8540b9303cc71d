/*
 * Maps the camera operations to method ids 0 to 3 and sends them through PipelineClient over a
 * shared bridge.
 */
#include "app/recognition/bindings/CameraPipelineService.h"

namespace recognition {
namespace {

using namespace Quor::Bindings::Camera;

// A local static outlives the client that first needs it, so the next client reuses the entry
// points already resolved.
PipelineBridge& Bridge() {
    static PipelineBridge bridge(CameraPipelineService::ClassName);
    return bridge;
}

}  // namespace

CameraPipelineService::CameraPipelineService() : PipelineClient(Bridge(), ClassName) {}

// Ids belong to the native side: reordering these methods must not renumber them.
CameraEmpty CameraPipelineService::StartRecording(const CameraStartRequest& request) {
    return Call<CameraEmpty>(0, request);
}
CameraEmpty CameraPipelineService::StopRecording(const CameraEmpty& request) {
    return Call<CameraEmpty>(1, request);
}
CameraEmpty CameraPipelineService::OpenPipeline(const CameraOpenRequest& request) {
    return Call<CameraEmpty>(2, request);
}
CameraEmpty CameraPipelineService::ClosePipeline(const CameraEmpty& request) {
    return Call<CameraEmpty>(3, request);
}

}  // namespace recognition
