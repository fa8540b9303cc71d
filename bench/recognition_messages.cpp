// Cost of the message conventions on the recognition round trip: serialising the engine's open
// request (with the walk that keeps negative zero off the wire) and parsing a recognition reply.

#include <benchmark/benchmark.h>

#include "app/recognition/proto/MessageConventions.h"
#include "app/recognition/proto/dynamic_slr_interface.pb.h"

namespace {

namespace dslr = Quor::Bindings::DynamicSLR;

// Fills both nested messages, overlay and sign recognition, so a walk over the request has
// submessages to descend into and not only top-level fields.
dslr::DynamicSLROpenRequest OpenRequest() {
    dslr::DynamicSLROpenRequest request;
    auto* options = request.mutable_options();
    options->set_enable_hdf5(false);
    options->set_enable_overlay(true);
    options->mutable_overlay()->set_draw_pose(true);
    auto* recognition = options->mutable_sign_recognition();
    recognition->set_modality(ZodoVi::Pipeline::SignRecognitionOptions::MODALITY_ISOLATED);
    recognition->set_language(ZodoVi::Pipeline::SignRecognitionOptions::LANGUAGE_ASL);
    recognition->set_gallery("default");
    recognition->set_top_k(5);
    return request;
}

// Goes through the same Serialize as the requests, so the parse benchmark reads bytes in the form
// this code writes. Five candidates match the top_k of 5 asked for in OpenRequest.
std::string RecognitionReply() {
    dslr::DynamicSLRRecognitionResponse reply;
    reply.set_success(true);
    for (const char* label : {"hello", "thanks", "please", "sorry", "yes"}) {
        auto* candidate = reply.add_classifications();
        candidate->set_label(label);
        candidate->set_score(0.5f);
        candidate->set_cosine(0.25f);
    }
    return recognition::Serialize(reply);
}

// The request is built once before the loop, so the time covers only serialising it and freeing
// the resulting string.
void SerializeOpenRequest(benchmark::State& state) {
    const auto request = OpenRequest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(recognition::Serialize(request));
    }
}
BENCHMARK(SerializeOpenRequest);

// Baseline for SerializeOpenRequest: the same message through protobuf's own call. The gap between
// the two times is what the conventions add.
void SerializeOpenRequestPlain(benchmark::State& state) {
    const auto request = OpenRequest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(request.SerializeAsString());
    }
}
BENCHMARK(SerializeOpenRequestPlain);

// One payload is parsed again and again. The reply is a temporary, so its destruction, candidates
// and labels included, falls inside the timed loop too.
void ParseRecognitionReply(benchmark::State& state) {
    const std::string bytes = RecognitionReply();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            recognition::ReplyFromPayload<dslr::DynamicSLRRecognitionResponse>(bytes));
    }
}
BENCHMARK(ParseRecognitionReply);

}  // namespace
