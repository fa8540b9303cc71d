/*
 * Sends the extraction operations to the library as method ids 0 to 2, through PipelineClient and
 * a bridge common to all clients.
 */
#include "app/recognition/bindings/ExtractionPipelineService.h"

namespace recognition {
namespace {

using namespace Quor::Bindings::Extraction;

// Static because every client keeps a reference to the bridge, which must therefore outlive them
// all.
PipelineBridge& Bridge() {
    static PipelineBridge bridge(ExtractionPipelineService::ClassName);
    return bridge;
}

}  // namespace

ExtractionPipelineService::ExtractionPipelineService() : PipelineClient(Bridge(), ClassName) {}

ExtractionEmpty ExtractionPipelineService::Extract(const ExtractRequest& request) {
    return Call<ExtractionEmpty>(0, request);
}
ExtractionEmpty ExtractionPipelineService::OpenPipeline(const ExtractionOpenRequest& request) {
    return Call<ExtractionEmpty>(1, request);
}
ExtractionEmpty ExtractionPipelineService::ClosePipeline(const ExtractionEmpty& request) {
    return Call<ExtractionEmpty>(2, request);
}

}  // namespace recognition
