#pragma once
// VideoDecoder: turns one video file into RGBA frames by playback time. It decodes forward only,
// one frame ahead of the frame shown, and converts just the frame that ends up shown; it seeks when
// asked for a time before the current frame (a restart or a loop) or far ahead of it. Works without
// a display. Not thread-safe: one owner, the main thread.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class VideoDecoder {
public:
    // Opens the best video stream of a local file (path or "file://" URL). Null, with the reason in
    // `error`, when the file or its codec cannot be opened.
    [[nodiscard]] static std::unique_ptr<VideoDecoder> Open(const std::string& path,
                                                            std::string* error = nullptr);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Makes current the frame to show at `seconds` from the start: the last frame starting at or
    // before that time, the first frame for earlier times, the last frame past the end. Returns
    // true when the current frame changed (its pixels are new).
    bool ShowAt(double seconds);

    [[nodiscard]] bool HasFrame() const;
    // The current frame: RGBA, 4 bytes a pixel, rows from the top, stride Width() * 4. Null before
    // the first ShowAt. Valid until the next ShowAt or the decoder's destruction.
    [[nodiscard]] const uint8_t* Pixels() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Index of the current frame (its start time times the frame rate, rounded); -1 before any.
    [[nodiscard]] int64_t FrameIndex() const;
    // Start time of the current frame in seconds from the first frame.
    [[nodiscard]] double FrameTime() const;
    // True when the stream holds no frame after the current one.
    [[nodiscard]] bool ReachedEnd() const;

    [[nodiscard]] double FrameRate() const;
    [[nodiscard]] double Length() const;

    // Work done since Open, for tests and benchmarks: frames decoded and seeks made.
    [[nodiscard]] uint64_t DecodedFrames() const;
    [[nodiscard]] uint64_t Seeks() const;

private:
    struct Impl;
    explicit VideoDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
