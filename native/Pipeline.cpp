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
