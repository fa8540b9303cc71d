// One recognition round trip through the native C interface: serialise the request, dispatch,
// copy and hand back the payload, parse the reply. The pipeline is open but not capturing, so the
// library's own work (classifying buffered frames) is left out; the second case puts it back.
// Budget for the first: under 20 microseconds.
#include <benchmark/benchmark.h>

#include "app/recognition/bindings/DynamicSLRPipelineService.h"

namespace {

using recognition::DynamicSLRPipelineService;

void SetUp(DynamicSLRPipelineService& pipeline) {
    pipeline.OpenPipeline({});
    Quor::Bindings::DynamicSLR::DynamicSLRSetVocabRequest vocabulary;
    for (const char* label :
         {"zanth:yellow", "zanth:red", "zanth:owl", "zanth:dad", "zanth:elephant"}) {
        vocabulary.add_vocab(label);
    }
    pipeline.SetVocabulary(vocabulary);
}

void BM_RecognitionRoundTripInterfaceOnly(benchmark::State& state) {
    DynamicSLRPipelineService pipeline;
    SetUp(pipeline);
    for (auto _ : state) {
        auto reply = pipeline.TriggerRecognition();
        benchmark::DoNotOptimize(reply);
    }
    pipeline.Dispose();
}
BENCHMARK(BM_RecognitionRoundTripInterfaceOnly);

void BM_RecognitionRoundTripWithFiveCandidates(benchmark::State& state) {
    DynamicSLRPipelineService pipeline;
    SetUp(pipeline);
    pipeline.StartRecording({});
    for (auto _ : state) {
        auto reply = pipeline.TriggerRecognition();
        benchmark::DoNotOptimize(reply);
    }
    pipeline.StopRecording();
    pipeline.Dispose();
}
BENCHMARK(BM_RecognitionRoundTripWithFiveCandidates);

}  // namespace
