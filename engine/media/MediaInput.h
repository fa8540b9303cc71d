#pragma once
// MediaInput: one media file opened for demuxing by FFmpeg, closed on destruction. Only local
// files inside the asset folder (Resources::Root()) are opened: a plain path or a "file://" URL.
// Every other protocol is refused, so a name such as "http://..." or "concat:a|b" can never make
// the demuxer reach outside the file system, and only the containers the app ships (mp4, mov,
// mkv, webm, ogg, wav) are read, so a playlist, whatever its name, cannot open other files.
#include <memory>
#include <string>

struct AVFormatContext;

namespace engine {

class MediaInput {
public:
    // Opens the file and reads its stream information. Null, with the reason in `error`, when the
    // path is not a local file inside the asset folder, or not of a permitted container, or FFmpeg
    // cannot read it.
    [[nodiscard]] static std::unique_ptr<MediaInput> Open(const std::string& pathOrUrl,
                                                          std::string* error = nullptr);
    ~MediaInput();
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    // Owned by this object; valid while it lives.
    [[nodiscard]] AVFormatContext* Context() const { return context_; }

    // The best video stream's index, or -1 when there is none with an available decoder.
    [[nodiscard]] int BestVideoStream() const;
    // Frames per second of a stream (its average rate, else its base rate; 0 when unknown).
    [[nodiscard]] double FrameRate(int stream) const;
    // Seconds the stream lasts (the container's duration when the stream does not say).
    [[nodiscard]] double Length(int stream) const;

    // The local path a URL or path names ("file:///a/b.mp4" -> "/a/b.mp4"); empty for any other
    // scheme.
    [[nodiscard]] static std::string LocalPath(const std::string& pathOrUrl);
    // True when the path names a file inside the asset folder once ".." is folded (links inside the
    // folder are part of it, as for every resource).
    [[nodiscard]] static bool InsideAssets(const std::string& path);
    // FFmpeg's text for an error code.
    [[nodiscard]] static std::string ErrorText(int code);

private:
    MediaInput() = default;
    AVFormatContext* context_ = nullptr;
};

}  // namespace engine
