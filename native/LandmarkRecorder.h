#pragma once
// A landmark recording in HDF5: the float dataset "landmarks" of shape (frames, points, 3) that
// grows by one frame per Append, the int64 dataset "frame_index" beside it, and text attributes
// on the file's root. The file is complete and readable once the recorder is destroyed.
#include <cstdint>
#include <memory>
#include <string>

#include "native/SyntheticCamera.h"

namespace native {

class LandmarkRecorder {
public:
    // Creates (or truncates) the file; null when it cannot be created.
    [[nodiscard]] static std::unique_ptr<LandmarkRecorder> Create(const std::string& path);
    ~LandmarkRecorder();
    LandmarkRecorder(const LandmarkRecorder&) = delete;
    LandmarkRecorder& operator=(const LandmarkRecorder&) = delete;

    void Append(std::int64_t frameIndex, const SyntheticCamera::Landmarks& landmarks);
    void SetAttribute(const std::string& name, const std::string& value);
    [[nodiscard]] std::int64_t Frames() const { return frames_; }

private:
    LandmarkRecorder() = default;

    std::int64_t file_ = -1;
    std::int64_t landmarks_ = -1;
    std::int64_t indices_ = -1;
    std::int64_t frames_ = 0;
};

}  // namespace native
