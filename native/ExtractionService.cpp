// The extraction service: landmarks of a video file written to an HDF5 file, with the request's
// annotations as text attributes. The stand-in does not decode the video: it checks that the file
// is there and records one synthetic second of frames.
#include <filesystem>

#include "extraction_interface.pb.h"
#include "native/Pipeline.h"
#include "native/Replies.h"

namespace native {
namespace {

constexpr int ExtractedFrames = 30;

std::string Extract(const Quor::Bindings::Extraction::ExtractRequest& request) {
    std::error_code error;
    if (request.input_video_file().empty() ||
        !std::filesystem::is_regular_file(request.input_video_file(), error)) {
        return "Input video not found: " + request.input_video_file();
    }
    if (request.output_hdf5_file().empty()) {
        return "output_hdf5_file is empty";
    }
    auto recorder = LandmarkRecorder::Create(request.output_hdf5_file());
    if (!recorder) {
        return "Cannot create recording file: " + request.output_hdf5_file();
    }
    for (int frame = 0; frame < ExtractedFrames; ++frame) {
        recorder->Append(frame, SyntheticCamera::LandmarksOf(frame));
    }
    recorder->SetAttribute("input_video_file", request.input_video_file());
    for (const auto& [name, value] : request.annotations()) {
        recorder->SetAttribute(name, value);
    }
    return {};
}

}  // namespace

std::string HandleExtraction(Pipeline& pipeline, int method, std::string_view bytes) {
    using namespace Quor::Bindings::Extraction;
    enum { ExtractMethod, OpenPipeline, ClosePipeline };
    if (method == OpenPipeline) {
        ExtractionOpenRequest request;
        if (!ReadRequest(bytes, request)) {
            return Failure<ExtractionEmpty>(MalformedRequest);
        }
        if (pipeline.open) {
            return Failure<ExtractionEmpty>(AlreadyOpen);
        }
        pipeline.options = request.options();
        pipeline.open = true;
        return Success<ExtractionEmpty>();
    }
    if (!pipeline.open) {
        return Failure<ExtractionEmpty>(NotOpen);
    }
    switch (method) {
        case ExtractMethod: {
            ExtractRequest request;
            if (!ReadRequest(bytes, request)) {
                return Failure<ExtractionEmpty>(MalformedRequest);
            }
            return Outcome<ExtractionEmpty>(Extract(request));
        }
        case ClosePipeline:
            pipeline.open = false;
            return Success<ExtractionEmpty>();
        default:
            return Failure<ExtractionEmpty>(UnknownMethod(method));
    }
}

}  // namespace native
