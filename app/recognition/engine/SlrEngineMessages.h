#pragma once
// The requests the recognition engine sends and how it reads a recognition reply, apart from the
// component so that their exact fields can be checked on their own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dynamic_slr_interface.pb.h"

namespace recognition {

class SlrEngineMessages {
public:
    static constexpr const char* TargetGraph = "Quor/Pipelines/DynamicSLR";

    struct OpenSettings {
        bool enableHdf5 = false;
        bool enableOverlay = true;
        bool drawPose = false;
        std::optional<std::string> gallery;
        std::int32_t topK = 5;
    };

    SlrEngineMessages() = delete;

    // Exactly these options are assigned, so each travels even when it equals its default:
    // enable_hdf5, enable_overlay, overlay.draw_pose, and sign_recognition's modality
    // (isolated), language (ASL), gallery and top_k. A missing gallery raises ArgumentError.
    [[nodiscard]] static Quor::Bindings::DynamicSLR::DynamicSLROpenRequest OpenRequest(
        const OpenSettings& settings);
    // Attaches the recognition graph to the preview texture by its native handle.
    [[nodiscard]] static Quor::Bindings::DynamicSLR::AddDynamicSLRRequest AddRequest(
        std::uint64_t textureHandle, std::uint32_t width, std::uint32_t height);
    // The capture path only when HDF5 capture is on and the path is not empty; else no path.
    [[nodiscard]] static Quor::Bindings::DynamicSLR::DynamicSLRStartRequest StartRequest(
        bool enableHdf5, const std::string& captureFilePath);
    // The labels in order, duplicates kept.
    [[nodiscard]] static Quor::Bindings::DynamicSLR::DynamicSLRSetVocabRequest VocabularyRequest(
        const std::vector<std::string>& signs);

    // The classification with the highest score; among equal scores the earliest in the reply.
    // A score that is not a number ranks below every number. Null when there is none.
    [[nodiscard]] static const Quor::Bindings::DynamicSLR::DynamicSLRClassification* Best(
        const Quor::Bindings::DynamicSLR::DynamicSLRRecognitionResponse& reply);
};

}  // namespace recognition
