#pragma once
// One native pipeline context: what Quor_CreatePipeline hands out and each dispatch works on.
// The synthetic camera delivers one frame before every operation while capture runs, so the
// buffer, the recording and the presence answers follow the calls alone. Every live pipeline is
// registered, so the render event can draw the current frame into each attached texture.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ZodoVi/CC/Pipeline/pipeline_base_options.pb.h"
#include "native/LandmarkRecorder.h"
#include "native/RecognitionScript.h"
#include "native/SyntheticCamera.h"

namespace native {

enum class ServiceKind { Autoconfigure, Camera, DynamicSlr, Extraction, Preview };

struct Pipeline {
    // Frames kept for recognition; older ones fall out first.
    static constexpr std::size_t BufferCapacity = 300;
    static constexpr std::uint32_t DefaultWidth = 1280;
    static constexpr std::uint32_t DefaultHeight = 720;

    explicit Pipeline(ServiceKind kind);

    // Delivers one camera frame while capture runs: buffered and, with a recording, written.
    void Tick();
    // Starts capture; writes `hdf5Path` when it is not empty and HDF5 capture was enabled at
    // open. An error text when the file cannot be made.
    [[nodiscard]] std::string StartCapture(const std::string& hdf5Path);
    void StopCapture();
    // Forgets the buffered frames, and with them the sign chosen at a desktop.
    void ClearBuffer();
    // The vocabulary entry being signed now: the sign chosen at a desktop while there is one,
    // else the synthetic signer's, which its current frame decides. 0 for an empty vocabulary.
    [[nodiscard]] std::size_t PerformedSign() const;

    ServiceKind kind;
    std::mutex mutex;
    bool open = false;
    ZodoVi::Pipeline::PipelineBaseOptions options;
    std::vector<std::string> vocabulary;
    bool capturing = false;
    std::int64_t frameIndex = 0;
    std::deque<SyntheticCamera::Landmarks> buffer;
    std::unique_ptr<LandmarkRecorder> recorder;
    std::string graph;
    std::uint64_t texture = 0;
    std::uint32_t textureWidth = 0;
    std::uint32_t textureHeight = 0;
    RecognitionScript script;
    // The vocabulary index chosen at a desktop (DesktopSigner) since the last buffer clear; -1
    // for none.
    int chosenSign = -1;
    // Pictures the preview has shown while capturing: it moves on with every render, not only
    // with the operations.
    std::int64_t previewFrame = 0;

    // Autoconfiguration: a started configuration and how many readiness queries it still
    // answers "not ready" to before its synthetic measurement has finished.
    bool configureStarted = false;
    int measurementQueriesLeft = 0;
    std::string finalResponse;
};

// The live pipelines, for the render event. Visit holds the registry lock while it runs.
class PipelineRegistry {
public:
    static void Add(Pipeline* pipeline);
    static void Remove(Pipeline* pipeline);
    static bool Contains(const Pipeline* pipeline);
    static void Visit(const std::function<void(Pipeline&)>& visitor);
    [[nodiscard]] static int Count();
};

// Answers one operation of the pipeline's service: the serialised reply.
[[nodiscard]] std::string HandleAutoconfigure(Pipeline& pipeline, int method,
                                              std::string_view request);
[[nodiscard]] std::string HandleCamera(Pipeline& pipeline, int method, std::string_view request);
[[nodiscard]] std::string HandleDynamicSlr(Pipeline& pipeline, int method,
                                           std::string_view request);
[[nodiscard]] std::string HandleExtraction(Pipeline& pipeline, int method,
                                           std::string_view request);
[[nodiscard]] std::string HandlePreview(Pipeline& pipeline, int method, std::string_view request);

}  // namespace native
