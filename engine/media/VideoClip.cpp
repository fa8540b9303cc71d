/*
 * Probes a video through a MediaInput that lives only for the call, and copies its size, rate and
 * length into a clip. The file is closed again on every return path.
 */
#include "engine/media/VideoClip.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/media/MediaInput.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::Open(const std::string& path) {
    std::string error;
    auto input = MediaInput::Open(path, &error);
    if (!input) {
        Log::Warning("VideoClip: cannot open \"" + path + "\": " + error);
        return nullptr;
    }
    int index = input->BestVideoStream();
    if (index < 0) {
        Log::Warning("VideoClip: no decodable video stream in \"" + path + "\"");
        return nullptr;
    }
    const AVStream* stream = input->Context()->streams[index];

    std::shared_ptr<VideoClip> clip(new VideoClip());
    clip->path_ = path;
    clip->name_ = std::filesystem::path(MediaInput::LocalPath(path)).stem().string();
    clip->width_ = stream->codecpar->width;
    clip->height_ = stream->codecpar->height;
    clip->frameRate_ = input->FrameRate(index);
    clip->length_ = input->Length(index);
    // A container that stores no frame count leaves nb_frames at 0; the count then comes from the
    // length: 10.01 s at 29.97 fps gives 299.9997, rounded to 300.
    clip->frameCount_ =
        stream->nb_frames > 0 ? stream->nb_frames : std::llround(clip->length_ * clip->frameRate_);
    return clip;
}

}  // namespace engine
