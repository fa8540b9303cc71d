/*
 * Builds the pipeline's request messages from plain values and picks the winner out of a
 * recognition reply. The functions keep no state and make no pipeline call, so the component
 * decides when each message is sent.
 */
#include "app/recognition/engine/SlrEngineMessages.h"

#include <cmath>

#include "app/recognition/proto/MessageConventions.h"

namespace recognition {

using namespace Quor::Bindings::DynamicSLR;
using ZodoVi::Pipeline::SignRecognitionOptions;

DynamicSLROpenRequest SlrEngineMessages::OpenRequest(const OpenSettings& settings) {
    DynamicSLROpenRequest request;
    auto* options = request.mutable_options();
    options->set_enable_hdf5(settings.enableHdf5);
    options->set_enable_overlay(settings.enableOverlay);
    options->mutable_overlay()->set_draw_pose(settings.drawPose);
    auto* recognition = options->mutable_sign_recognition();
    recognition->set_modality(SignRecognitionOptions::MODALITY_ISOLATED);
    recognition->set_language(SignRecognitionOptions::LANGUAGE_ASL);
    // A missing gallery raises here, before the request is returned, so no half-filled message can
    // be sent.
    recognition->set_gallery(RequireText(settings.gallery));
    recognition->set_top_k(settings.topK);
    return request;
}

AddDynamicSLRRequest SlrEngineMessages::AddRequest(std::uint64_t textureHandle, std::uint32_t width,
                                                   std::uint32_t height) {
    AddDynamicSLRRequest request;
    request.set_target_graph(TargetGraph);
    request.set_texture_ptr(textureHandle);
    // The preview goes to the texture named above, so the view handle is an explicit zero.
    request.set_view_ptr(0);
    request.set_texture_width(width);
    request.set_texture_height(height);
    return request;
}

DynamicSLRStartRequest SlrEngineMessages::StartRequest(bool enableHdf5,
                                                       const std::string& captureFilePath) {
    DynamicSLRStartRequest request;
    request.set_output_hdf5_file(enableHdf5 ? captureFilePath : std::string());
    // A path left in captureFilePath has no effect while capture to file is off.
    return request;
}

DynamicSLRSetVocabRequest SlrEngineMessages::VocabularyRequest(
    const std::vector<std::string>& signs) {
    DynamicSLRSetVocabRequest request;
    for (const std::string& sign : signs) {
        request.add_vocab(sign);
    }
    return request;
}

// The result points into the reply and must not outlive it.
const DynamicSLRClassification* SlrEngineMessages::Best(
    const DynamicSLRRecognitionResponse& reply) {
    // Scores NaN, 0.4, 0.7, 0.7 pick the third entry: NaN is taken as the first seen, 0.4 replaces
    // it because it is a number, 0.7 is greater, and the second 0.7 is not.
    const DynamicSLRClassification* best = nullptr;
    for (const DynamicSLRClassification& candidate : reply.classifications()) {
        // Strictly greater only, so the first of equal scores stays; NaN never wins over a
        // number, and a number always wins over a NaN.
        const bool better = best == nullptr ||
                            (std::isnan(best->score()) && !std::isnan(candidate.score())) ||
                            candidate.score() > best->score();
        if (better) {
            best = &candidate;
        }
    }
    return best;
}

}  // namespace recognition
