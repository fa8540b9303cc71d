// The dynamic sign-recognition service: preview into the app's texture, capture into the frame
// buffer (and a landmark recording), vocabulary, and recognition of the buffered frames.
#include "dynamic_slr_interface.pb.h"
#include "native/Pipeline.h"
#include "native/Replies.h"

namespace native {
namespace {

using namespace Quor::Bindings::DynamicSLR;

// The values are the method numbers of the interface, counted from 0. New methods belong at the
// end, or every later number shifts.
enum Method {
    AddDynamicSLR,
    StartRecording,
    StopRecording,
    TriggerRecognition,
    ClearBuffer,
    SetVocabulary,
    OpenPipeline,
    ClosePipeline,
    IsHandPresent,
    IsNosePresent,
    IsShoulderPresent,
    StartVideoRecording,
    StopVideoRecording,
};

// Answers from the script, not from the content of the buffered frames: the buffer only decides
// whether there is anything to recognise. With an empty buffer the script is not asked, so such a
// call does not use up one of its answers. The buffer is not emptied here; clients do that with
// ClearBuffer.
std::string Recognise(Pipeline& pipeline) {
    if (!pipeline.open) {
        return Failure<DynamicSLRRecognitionResponse>(NotOpen);
    }
    DynamicSLRRecognitionResponse reply;
    if (pipeline.buffer.empty()) {
        reply.set_success(true);  // nothing buffered: nothing recognised
        return recognition::Serialize(reply);
    }
    // Taken from the options given when the pipeline was opened; Open has already refused negative
    // values.
    const int topK = pipeline.options.sign_recognition().top_k();
    const Recognition answer =
        pipeline.script.Next(pipeline.vocabulary, topK, pipeline.PerformedSign());
    reply.set_success(answer.success);
    reply.set_error_message(answer.errorMessage);
    for (const Candidate& candidate : answer.candidates) {
        DynamicSLRClassification* classification = reply.add_classifications();
        classification->set_label(candidate.label);
        classification->set_score(candidate.score);
        // There is no separate similarity measure, so the score is reported a second time as the
        // cosine.
        classification->set_cosine(candidate.score);
    }
    // The first candidate is reported as the best one, which relies on the script listing
    // candidates best first. Without candidates both fields stay unset.
    if (!answer.candidates.empty()) {
        reply.set_best_cosine(answer.candidates.front().score);
        reply.set_best_cosine_label(answer.candidates.front().label);
    }
    return recognition::Serialize(reply);
}

// One answer serves the hand, nose and shoulder queries alike. A pipeline that is open but not
// capturing gives a successful reply with present set to false, which differs from the failure for
// a closed one.
std::string Presence(const Pipeline& pipeline) {
    if (!pipeline.open) {
        return Failure<DynamicSLRPresence>(NotOpen);
    }
    // The synthetic signer is in view whenever the camera runs.
    DynamicSLRPresence reply;
    reply.set_success(true);
    reply.set_present(pipeline.capturing);
    return recognition::Serialize(reply);
}

// Every check comes before the first assignment, so a refused open changes nothing. A second open
// is refused rather than replacing the options of the running pipeline.
std::string Open(Pipeline& pipeline, std::string_view bytes) {
    DynamicSLROpenRequest request;
    if (!ReadRequest(bytes, request)) {
        return Failure<DynamicSLREmpty>(MalformedRequest);
    }
    if (pipeline.open) {
        return Failure<DynamicSLREmpty>(AlreadyOpen);
    }
    if (request.options().sign_recognition().top_k() < 0) {
        return Failure<DynamicSLREmpty>("top_k must not be negative");
    }
    pipeline.options = request.options();
    pipeline.open = true;
    return Success<DynamicSLREmpty>();
}

// Holds the methods that need an open pipeline and share the plain reply type. The open check
// comes first, so on a closed pipeline an unknown method is reported as not open.
std::string Other(Pipeline& pipeline, int method, std::string_view bytes) {
    if (!pipeline.open) {
        return Failure<DynamicSLREmpty>(NotOpen);
    }
    switch (method) {
        case AddDynamicSLR: {
            AddDynamicSLRRequest request;
            if (!ReadRequest(bytes, request)) {
                return Failure<DynamicSLREmpty>(MalformedRequest);
            }
            // Refused before any field is stored, so the previous graph and texture stay in use
            // together.
            if (request.target_graph().empty()) {
                return Failure<DynamicSLREmpty>("target_graph is empty");
            }
            pipeline.graph = request.target_graph();
            pipeline.texture = request.texture_ptr();
            pipeline.textureWidth = request.texture_width();
            pipeline.textureHeight = request.texture_height();
            return Success<DynamicSLREmpty>();
        }
        case StartRecording: {
            DynamicSLRStartRequest request;
            if (!ReadRequest(bytes, request)) {
                return Failure<DynamicSLREmpty>(MalformedRequest);
            }
            return Outcome<DynamicSLREmpty>(pipeline.StartCapture(request.output_hdf5_file()));
        }
        case StopRecording:
            pipeline.StopCapture();
            return Success<DynamicSLREmpty>();
        case ClearBuffer: {
            DynamicSLREmpty reply;
            reply.set_success(true);
            // The count has to be read before the buffer is cleared: it tells the client how many
            // entries were dropped.
            reply.set_count(pipeline.buffer.size());
            pipeline.ClearBuffer();
            return recognition::Serialize(reply);
        }
        case SetVocabulary: {
            DynamicSLRSetVocabRequest request;
            if (!ReadRequest(bytes, request)) {
                return Failure<DynamicSLREmpty>(MalformedRequest);
            }
            std::vector<std::string> vocabulary(request.vocab().begin(), request.vocab().end());
            // Sending the same list again, in the same order, keeps the current choice. A
            // reordered list drops it, since the index would point at another sign.
            if (vocabulary != pipeline.vocabulary) {
                pipeline.chosenSign = -1;  // the number named a sign of the old list
            }
            pipeline.vocabulary = std::move(vocabulary);
            DynamicSLREmpty reply;
            reply.set_success(true);
            // Counted from the pipeline's list because the local one has just been moved from.
            reply.set_count(pipeline.vocabulary.size());
            return recognition::Serialize(reply);
        }
        case ClosePipeline:
            // Capture ends before the buffer is cleared and the pipeline is marked closed. The
            // vocabulary, graph and texture fields are not reset here, so a client that reopens
            // the same pipeline should set them again if they changed.
            pipeline.StopCapture();
            pipeline.ClearBuffer();
            pipeline.open = false;
            return Success<DynamicSLREmpty>();
        case StartVideoRecording:
        case StopVideoRecording:
            // Both calls are known methods but answer with an ordinary failure reply, so a client
            // can tell them from an unknown number by the message.
            return Failure<DynamicSLREmpty>("Video recording is not supported");
        default:
            return Failure<DynamicSLREmpty>(UnknownMethod(method));
    }
}

}  // namespace

std::string HandleDynamicSlr(Pipeline& pipeline, int method, std::string_view request) {
    // Runs ahead of the dispatch for every method, including calls that end in a failure, so each
    // handler below works on the state it leaves.
    pipeline.Tick();
    switch (method) {
        case TriggerRecognition:
            return Recognise(pipeline);
        case IsHandPresent:
        case IsNosePresent:
        case IsShoulderPresent:
            return Presence(pipeline);
        case OpenPipeline:
            return Open(pipeline, request);
        default:
            return Other(pipeline, method, request);
    }
}

}  // namespace native
