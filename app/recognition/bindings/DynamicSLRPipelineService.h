/*
 * Declares the typed client through which the app drives sign recognition, with one method per
 * native operation and a protobuf message for each reply.
 */
#pragma once
// Client of the dynamic sign-recognition service: preview into the app's texture, capture into
// the recogniser's frame buffer, vocabulary and recognition. Operations as PipelineClient says.
#include "app/recognition/bindings/PipelineClient.h"
#include "dynamic_slr_interface.pb.h"

namespace recognition {

// Each object owns one native context, which the base creates on construction and destroys in
// Dispose or the destructor. An operation after Dispose raises ObjectDisposedError.
class DynamicSLRPipelineService : public PipelineClient {
public:
    using Empty = Quor::Bindings::DynamicSLR::Empty;
    using DynamicSLREmpty = Quor::Bindings::DynamicSLR::DynamicSLREmpty;
    using DynamicSLRPresence = Quor::Bindings::DynamicSLR::DynamicSLRPresence;
    using DynamicSLRRecognitionResponse = Quor::Bindings::DynamicSLR::DynamicSLRRecognitionResponse;

    // Also part of the native entry point names, such as
    // "Quor_Dispatch_DynamicSLRPipelineService", so changing it breaks their lookup.
    static constexpr const char* ClassName = "DynamicSLRPipelineService";

    // Raises NativeNotFoundError when the library or its create function is missing, and
    // std::runtime_error when the library returns no context.
    DynamicSLRPipelineService();

    DynamicSLREmpty AddDynamicSLR(const Quor::Bindings::DynamicSLR::AddDynamicSLRRequest& request);
    DynamicSLREmpty StartRecording(
        const Quor::Bindings::DynamicSLR::DynamicSLRStartRequest& request);
    // Requests that default to an empty message carry no settings, so callers can leave them out.
    DynamicSLREmpty StopRecording(const DynamicSLREmpty& request = {});
    DynamicSLRRecognitionResponse TriggerRecognition(const DynamicSLREmpty& request = {});
    DynamicSLREmpty ClearBuffer(const DynamicSLREmpty& request = {});
    DynamicSLREmpty SetVocabulary(
        const Quor::Bindings::DynamicSLR::DynamicSLRSetVocabRequest& request);
    DynamicSLREmpty OpenPipeline(const Quor::Bindings::DynamicSLR::DynamicSLROpenRequest& request);
    DynamicSLREmpty ClosePipeline(const DynamicSLREmpty& request = {});
    DynamicSLRPresence IsHandPresent();
    DynamicSLRPresence IsNosePresent();
    DynamicSLRPresence IsShoulderPresent();
    DynamicSLREmpty StartVideoRecording(
        const Quor::Bindings::DynamicSLR::DynamicSLRVideoRecordRequest& request);
    DynamicSLREmpty StopVideoRecording();
};

}  // namespace recognition
