#pragma once
// FfmpegApi: the FFmpeg functions the media code calls, looked up in FFmpeg's shared libraries when
// media is first opened (dlopen), not linked into the app. FFmpeg and the ninety-odd libraries it
// pulls in are then loaded only by a run that opens a video or a compressed sound: start-up does not
// map them, and every symbol lookup of the GL driver and of lazy binding searches a scope half the
// size. The libraries are the ones of the headers the engine was built with (same major versions),
// so the structures the headers describe match.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>
#include <vector>

namespace engine {

class FfmpegApi {
public:
#define ZANTH_FFMPEG_FUNCTIONS(X)                                                              \
    X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_frame_alloc) X(av_frame_free)   \
    X(av_log_set_level) X(av_max_alloc) X(av_packet_alloc) X(av_packet_free)                   \
    X(av_packet_unref) X(av_read_frame) X(av_seek_frame) X(av_strerror)                        \
    X(avcodec_alloc_context3) X(avcodec_find_decoder) X(avcodec_flush_buffers)                 \
    X(avcodec_free_context) X(avcodec_open2) X(avcodec_parameters_to_context)                  \
    X(avcodec_receive_frame) X(avcodec_send_packet) X(avformat_close_input)                    \
    X(avformat_find_stream_info) X(avformat_open_input) X(sws_freeContext)                     \
    X(sws_getCachedContext) X(sws_getCoefficients) X(sws_getColorspaceDetails) X(sws_scale)    \
    X(sws_setColorspaceDetails)
#define ZANTH_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
    ZANTH_FFMPEG_FUNCTIONS(ZANTH_FFMPEG_MEMBER)
#undef ZANTH_FFMPEG_MEMBER

    // The process's FFmpeg, loaded on the first call (thread-safe) and kept until exit. Null when a
    // library or one of the functions is missing; the reason is logged once and, when asked for,
    // written to `error` on every call.
    [[nodiscard]] static const FfmpegApi* Get(std::string* error = nullptr);
    // The loaded FFmpeg; only valid once Get() returned it (every media object is made after).
    [[nodiscard]] static const FfmpegApi& Loaded() { return *Get(); }

    // Loads the functions from these libraries (each looked up in the first library that has it).
    // Null, with the library or function that failed in `error`, when one cannot be loaded.
    [[nodiscard]] static std::unique_ptr<FfmpegApi> Load(const std::vector<std::string>& libraries,
                                                         std::string* error = nullptr);
    // The sonames of the FFmpeg the engine was built against: "libavutil.so.57" and so on.
    [[nodiscard]] static std::vector<std::string> LibraryNames();

    ~FfmpegApi();
    FfmpegApi(const FfmpegApi&) = delete;
    FfmpegApi& operator=(const FfmpegApi&) = delete;

private:
    FfmpegApi() = default;
    std::vector<void*> handles_;
};

// Shorthand for the media code's calls: Ffmpeg().av_read_frame(...).
inline const FfmpegApi& Ffmpeg() {
    return FfmpegApi::Loaded();
}

}  // namespace engine
