/*
 * Gives each sign-recognition operation its method id and message types, and leaves the exchange
 * with the library to PipelineClient. The clients share one bridge, and with it the resolved entry
 * points, but each has a native context of its own.
 */
#include "app/recognition/bindings/DynamicSLRPipelineService.h"

namespace recognition {
namespace {

using namespace Quor::Bindings::DynamicSLR;

// Created on first use, so the native names are put together only when a client is constructed.
PipelineBridge& Bridge() {
    static PipelineBridge bridge(DynamicSLRPipelineService::ClassName);
    return bridge;
}

}  // namespace

// The base creates the native context here, but the dispatch entry point is looked up only at the
// first operation. A library without it therefore fails there, not in the constructor.
DynamicSLRPipelineService::DynamicSLRPipelineService() : PipelineClient(Bridge(), ClassName) {}

// Ids 0 to 12 follow the order of the definitions; a new operation needs the id the library gives
// it, wherever it is placed.
DynamicSLREmpty DynamicSLRPipelineService::AddDynamicSLR(const AddDynamicSLRRequest& request) {
    return Call<DynamicSLREmpty>(0, request);
}
DynamicSLREmpty DynamicSLRPipelineService::StartRecording(const DynamicSLRStartRequest& request) {
    return Call<DynamicSLREmpty>(1, request);
}
DynamicSLREmpty DynamicSLRPipelineService::StopRecording(const DynamicSLREmpty& request) {
    return Call<DynamicSLREmpty>(2, request);
}
DynamicSLRRecognitionResponse DynamicSLRPipelineService::TriggerRecognition(
    const DynamicSLREmpty& request) {
    return Call<DynamicSLRRecognitionResponse>(3, request);
}
DynamicSLREmpty DynamicSLRPipelineService::ClearBuffer(const DynamicSLREmpty& request) {
    return Call<DynamicSLREmpty>(4, request);
}
DynamicSLREmpty DynamicSLRPipelineService::SetVocabulary(const DynamicSLRSetVocabRequest& request) {
    return Call<DynamicSLREmpty>(5, request);
}
DynamicSLREmpty DynamicSLRPipelineService::OpenPipeline(const DynamicSLROpenRequest& request) {
    return Call<DynamicSLREmpty>(6, request);
}
DynamicSLREmpty DynamicSLRPipelineService::ClosePipeline(const DynamicSLREmpty& request) {
    return Call<DynamicSLREmpty>(7, request);
}
// The three presence checks differ only in their id, 8 to 10, and share one reply type.
DynamicSLRPresence DynamicSLRPipelineService::IsHandPresent() {
    return Call<DynamicSLRPresence>(8);
}
DynamicSLRPresence DynamicSLRPipelineService::IsNosePresent() {
    return Call<DynamicSLRPresence>(9);
}
DynamicSLRPresence DynamicSLRPipelineService::IsShoulderPresent() {
    return Call<DynamicSLRPresence>(10);
}
DynamicSLREmpty DynamicSLRPipelineService::StartVideoRecording(
    const DynamicSLRVideoRecordRequest& request) {
    return Call<DynamicSLREmpty>(11, request);
}
DynamicSLREmpty DynamicSLRPipelineService::StopVideoRecording() {
    return Call<DynamicSLREmpty>(12);
}

}  // namespace recognition
