#include "native/Pipeline.h"

#include <algorithm>
#include <set>

namespace native {

Pipeline::Pipeline(ServiceKind kind) : kind(kind), script(RecognitionScript::FromEnvironment()) {}

void Pipeline::Tick() {
    if (!capturing) {
        return;
    }
    ++frameIndex;
    const SyntheticCamera::Landmarks landmarks = SyntheticCamera::LandmarksOf(frameIndex);
    buffer.push_back(landmarks);
    if (buffer.size() > BufferCapacity) {
        buffer.pop_front();
    }
    if (recorder) {
        recorder->Append(frameIndex, landmarks);
    }
}

std::string Pipeline::StartCapture(const std::string& hdf5Path) {
    recorder.reset();
    if (!hdf5Path.empty() && options.enable_hdf5()) {
        recorder = LandmarkRecorder::Create(hdf5Path);
        if (!recorder) {
            capturing = false;
            return "Cannot create recording file: " + hdf5Path;
        }
    }
    capturing = true;
    Tick();
    return {};
}

void Pipeline::StopCapture() {
    capturing = false;
    recorder.reset();
}

void Pipeline::ClearBuffer() {
    buffer.clear();
    chosenSign = -1;
}

std::size_t Pipeline::PerformedSign() const {
    if (vocabulary.empty()) {
        return 0;
    }
    if (chosenSign >= 0 && static_cast<std::size_t>(chosenSign) < vocabulary.size()) {
        return static_cast<std::size_t>(chosenSign);
    }
    // A well-mixed function of the frame, so consecutive recognitions name different signs.
    auto z = static_cast<std::uint64_t>(frameIndex) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::size_t>(z % vocabulary.size());
}

namespace {

struct Registry {
    std::mutex mutex;
    std::set<Pipeline*> live;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void PipelineRegistry::Add(Pipeline* pipeline) {
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().live.insert(pipeline);
}

void PipelineRegistry::Remove(Pipeline* pipeline) {
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().live.erase(pipeline);
}

bool PipelineRegistry::Contains(const Pipeline* pipeline) {
    std::lock_guard lock(TheRegistry().mutex);
    return TheRegistry().live.contains(const_cast<Pipeline*>(pipeline));
}

void PipelineRegistry::Visit(const std::function<void(Pipeline&)>& visitor) {
    std::lock_guard lock(TheRegistry().mutex);
    for (Pipeline* pipeline : TheRegistry().live) {
        visitor(*pipeline);
    }
}

int PipelineRegistry::Count() {
    std::lock_guard lock(TheRegistry().mutex);
    return static_cast<int>(TheRegistry().live.size());
}

}  // namespace native
