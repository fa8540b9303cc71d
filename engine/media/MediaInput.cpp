#include "engine/media/MediaInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/media/FfmpegApi.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The demuxers of the containers the app ships (mp4 and mov share one, as do mkv and webm).
constexpr const char* kContainers = "mov,mp4,matroska,webm,ogg,wav";

// The largest single allocation FFmpeg may make: a decoded 8K RGBA frame fits with room to spare.
constexpr size_t kMaxAllocation = size_t{256} << 20;

// A scheme is letters, digits, '+', '-' or '.' before a ':' (a single letter is a drive, not one).
bool HasScheme(const std::string& s) {
    size_t colon = s.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    if (!std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (size_t i = 0; i < colon; ++i) {
        char c = s[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return s.find('/') == std::string::npos || s.find('/') > colon;
}

}  // namespace

std::string MediaInput::LocalPath(const std::string& pathOrUrl) {
    constexpr std::string_view kFileUrl = "file://";
    if (pathOrUrl.starts_with(kFileUrl)) return pathOrUrl.substr(kFileUrl.size());
    if (HasScheme(pathOrUrl)) return {};
    return pathOrUrl;
}

std::string MediaInput::ErrorText(int code) {
    if (!FfmpegApi::Get()) return "error " + std::to_string(code);
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Ffmpeg().av_strerror(code, text, sizeof text);
    return text;
}

bool MediaInput::InsideAssets(const std::string& path) {
    std::error_code ec;
    const fs::path root = Resources::Root();
    if (root.empty()) return false;
    // Compared as written with ".." folded, as resource paths are: a folder the package links in
    // counts as part of it.
    const fs::path base = fs::absolute(root, ec).lexically_normal();
    const fs::path file = fs::absolute(path, ec).lexically_normal();
    if (ec) return false;
    auto [baseEnd, fileAt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    // A root written with a final separator ends in an empty element.
    if (baseEnd != base.end() && baseEnd->empty() && std::next(baseEnd) == base.end())
        baseEnd = base.end();
    return baseEnd == base.end() && fileAt != file.end();
}

std::unique_ptr<MediaInput> MediaInput::Open(const std::string& pathOrUrl, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<MediaInput> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::string path = LocalPath(pathOrUrl);
    if (path.empty()) return fail("not a local file");
    if (!InsideAssets(path)) return fail("outside the asset folder");
    std::string unavailable;
    if (!FfmpegApi::Get(&unavailable)) return fail(unavailable);

    static const bool quiet = [] {
        Ffmpeg().av_log_set_level(AV_LOG_FATAL);
        // A damaged header may claim sample tables of any size (a 2 KB mov asked for 1.2 GB); no
        // single buffer of a clip the app can show comes near this, so larger requests fail the
        // open instead of exhausting memory.
        Ffmpeg().av_max_alloc(kMaxAllocation);
        return true;
    }();
    (void)quiet;

    std::unique_ptr<MediaInput> input(new MediaInput());
    AVDictionary* options = nullptr;
    Ffmpeg().av_dict_set(&options, "protocol_whitelist", "file", 0);
    // A playlist or reference container would open further files, wherever they are.
    Ffmpeg().av_dict_set(&options, "format_whitelist", kContainers, 0);
    // The explicit protocol keeps a colon inside a file name from being read as a scheme.
    std::string target = "file:" + path;
    int rc = Ffmpeg().avformat_open_input(&input->context_, target.c_str(), nullptr, &options);
    Ffmpeg().av_dict_free(&options);
    if (rc < 0) {
        input->context_ = nullptr;
        return fail("not a readable file of a permitted container (" + std::string(kContainers) +
                    "): " + ErrorText(rc));
    }
    rc = Ffmpeg().avformat_find_stream_info(input->context_, nullptr);
    if (rc < 0) return fail(ErrorText(rc));
    return input;
}

int MediaInput::BestVideoStream() const {
    int index = Ffmpeg().av_find_best_stream(context_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0 || !Ffmpeg().avcodec_find_decoder(context_->streams[index]->codecpar->codec_id)) return -1;
    return index;
}

double MediaInput::FrameRate(int stream) const {
    const AVStream* s = context_->streams[stream];
    AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
}

double MediaInput::Length(int stream) const {
    const AVStream* s = context_->streams[stream];
    if (s->duration != AV_NOPTS_VALUE && s->duration > 0)
        return static_cast<double>(s->duration) * av_q2d(s->time_base);
    if (context_->duration != AV_NOPTS_VALUE && context_->duration > 0)
        return static_cast<double>(context_->duration) / AV_TIME_BASE;
    return 0.0;
}

MediaInput::~MediaInput() {
    if (context_) Ffmpeg().avformat_close_input(&context_);
}

}  // namespace engine
