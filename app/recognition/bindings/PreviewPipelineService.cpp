/*
 * Maps each preview operation to a fixed method number and sends it through the inherited Call,
 * which returns the parsed reply. The clients share one bridge.
 */
#include "app/recognition/bindings/PreviewPipelineService.h"

namespace recognition {
namespace {

using namespace Quor::Bindings::Preview;

// Built on first use, so it exists before the base constructor stores its reference.
PipelineBridge& Bridge() {
    static PipelineBridge bridge(PreviewPipelineService::ClassName);
    return bridge;
}

}  // namespace

PreviewPipelineService::PreviewPipelineService() : PipelineClient(Bridge(), ClassName) {}

// The number selects the operation; Call does not check that the message types match it.
PreviewEmpty PreviewPipelineService::AddPreview(const AddPreviewRequest& request) {
    return Call<PreviewEmpty>(0, request);
}
PreviewEmpty PreviewPipelineService::StartRecording(const PreviewStartRequest& request) {
    return Call<PreviewEmpty>(1, request);
}
PreviewEmpty PreviewPipelineService::StopRecording(const PreviewEmpty& request) {
    return Call<PreviewEmpty>(2, request);
}
PreviewEmpty PreviewPipelineService::OpenPipeline(const PreviewOpenRequest& request) {
    return Call<PreviewEmpty>(3, request);
}
PreviewEmpty PreviewPipelineService::ClosePipeline(const PreviewEmpty& request) {
    return Call<PreviewEmpty>(4, request);
}

}  // namespace recognition
