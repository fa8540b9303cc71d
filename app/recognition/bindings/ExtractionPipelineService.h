#pragma once
// Client of the extraction service: landmarks of a video written to an HDF5 file. The app never
// calls it; it completes the native interface. Operations as PipelineClient says.
#include "app/recognition/bindings/PipelineClient.h"
#include "extraction_interface.pb.h"

namespace recognition {

class ExtractionPipelineService : public PipelineClient {
public:
    using ExtractionEmpty = Quor::Bindings::Extraction::ExtractionEmpty;

    static constexpr const char* ClassName = "ExtractionPipelineService";

    ExtractionPipelineService();

    ExtractionEmpty Extract(const Quor::Bindings::Extraction::ExtractRequest& request);
    ExtractionEmpty OpenPipeline(const Quor::Bindings::Extraction::ExtractionOpenRequest& request);
    ExtractionEmpty ClosePipeline(const ExtractionEmpty& request = {});
};

}  // namespace recognition
