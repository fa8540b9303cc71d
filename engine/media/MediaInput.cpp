#include "engine/media/MediaInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <cctype>

namespace engine {
namespace {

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
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

std::unique_ptr<MediaInput> MediaInput::Open(const std::string& pathOrUrl, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<MediaInput> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::string path = LocalPath(pathOrUrl);
    if (path.empty()) return fail("not a local file");

    static const bool quiet = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)quiet;

    std::unique_ptr<MediaInput> input(new MediaInput());
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The explicit protocol keeps a colon inside a file name from being read as a scheme.
    std::string target = "file:" + path;
    int rc = avformat_open_input(&input->context_, target.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        input->context_ = nullptr;
        return fail(ErrorText(rc));
    }
    rc = avformat_find_stream_info(input->context_, nullptr);
    if (rc < 0) return fail(ErrorText(rc));
    return input;
}

int MediaInput::BestVideoStream() const {
    int index = av_find_best_stream(context_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0 || !avcodec_find_decoder(context_->streams[index]->codecpar->codec_id)) return -1;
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
    if (context_) avformat_close_input(&context_);
}

}  // namespace engine
