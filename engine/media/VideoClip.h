#pragma once
// VideoClip: a video file known to be playable, with its frame size, frame rate, length and frame
// count read from the container when the clip is opened. A clip holds no decoder; any number of
// players may share one (each opens its own VideoDecoder).
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class VideoClip {
public:
    // Probes a local file (a path or a "file://" URL). Null, with a warning in the log, when it
    // cannot be opened or holds no decodable video stream.
    [[nodiscard]] static std::shared_ptr<VideoClip> Open(const std::string& path);

    // The clip's name: its file name without folder and extension ("0" for "Stories/Cat/0.mp4").
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    // Frames per second (the stream's average rate).
    [[nodiscard]] double FrameRate() const { return frameRate_; }
    // Seconds from the first frame to the end of the last one.
    [[nodiscard]] double Length() const { return length_; }
    [[nodiscard]] int64_t FrameCount() const { return frameCount_; }

private:
    VideoClip() = default;
    std::string name_;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    double frameRate_ = 0;
    double length_ = 0;
    int64_t frameCount_ = 0;
};

}  // namespace engine
