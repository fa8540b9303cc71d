#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/media/FfmpegApi.h"
#include "engine/media/MediaInput.h"

namespace engine {
namespace {

// Times closer than this are the same instant (clock sums drift by far less than a frame).
constexpr double kTimeEpsilon = 1e-6;
// A jump further ahead than this seeks instead of decoding every frame in between.
constexpr double kSeekAhead = 2.0;
// swscale's vector code may store a little past the last pixel of a row.
constexpr size_t kPixelPadding = 64;

// A damaged file may put any number in a frame's enumerated colour fields (142 was seen), which
// is no value of the enumeration; they are read as plain numbers.
template <class Enum>
int RawValue(const Enum& field) {
    static_assert(sizeof(Enum) == sizeof(int));
    int value = 0;
    std::memcpy(&value, &field, sizeof value);
    return value;
}

int SwsColorspace(int space) {
    switch (space) {
        case AVCOL_SPC_BT709:
            return SWS_CS_ITU709;
        case AVCOL_SPC_FCC:
            return SWS_CS_FCC;
        case AVCOL_SPC_SMPTE240M:
            return SWS_CS_SMPTE240M;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL:
            return SWS_CS_BT2020;
        default:
            return SWS_CS_DEFAULT;
    }
}

}  // namespace

struct VideoDecoder::Impl {
    std::unique_ptr<MediaInput> input;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* current = nullptr;  // the frame shown
    AVFrame* ahead = nullptr;    // decoded, not yet due
    SwsContext* sws = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    int64_t startPts = 0;
    double frameRate = 0;
    double length = 0;

    bool haveCurrent = false;
    bool haveAhead = false;
    double currentTime = 0;
    double aheadTime = 0;
    int64_t currentIndex = -1;
    int64_t framesSinceSeek = 0;
    bool inputDrained = false;  // every packet has been sent, and the flush too
    bool codecDone = false;     // the decoder has returned its last frame

    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    // Source properties the scaler was set up for.
    int swsFormat = -1;
    int swsRange = -1;
    int swsSpace = -1;

    uint64_t decoded = 0;
    uint64_t seeks = 0;

    ~Impl() {
        Ffmpeg().sws_freeContext(sws);
        Ffmpeg().av_frame_free(&current);
        Ffmpeg().av_frame_free(&ahead);
        Ffmpeg().av_packet_free(&packet);
        Ffmpeg().avcodec_free_context(&codec);
    }

    double TimeOf(const AVFrame* frame) const {
        int64_t ts = frame->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE) ts = frame->pts;
        if (ts == AV_NOPTS_VALUE) {
            // No timestamp: place it one frame after the previous one.
            return frameRate > 0 ? static_cast<double>(framesSinceSeek) / frameRate : 0.0;
        }
        double t = static_cast<double>(ts - startPts) * av_q2d(timeBase);
        return t > 0 ? t : 0.0;
    }

    // Decodes the next frame into `out`; false at the end of the stream or on a decoder failure.
    bool DecodeNext(AVFrame* out) {
        while (!codecDone) {
            int rc = Ffmpeg().avcodec_receive_frame(codec, out);
            if (rc == 0) {
                ++decoded;
                return true;
            }
            if (rc != AVERROR(EAGAIN)) {
                codecDone = true;  // end of stream, or a decoder that cannot go on
                break;
            }
            if (inputDrained) {
                codecDone = true;
                break;
            }
            rc = Ffmpeg().av_read_frame(format, packet);
            if (rc < 0) {
                Ffmpeg().avcodec_send_packet(codec, nullptr);  // flush: the held-back frames come out
                inputDrained = true;
                continue;
            }
            // A damaged packet is skipped; the decoder picks up at the next good one.
            if (packet->stream_index == stream) Ffmpeg().avcodec_send_packet(codec, packet);
            Ffmpeg().av_packet_unref(packet);
        }
        return false;
    }

    void Seek(double seconds) {
        ++seeks;
        int64_t target = startPts + static_cast<int64_t>(seconds / av_q2d(timeBase));
        if (Ffmpeg().av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD) < 0)
            Ffmpeg().av_seek_frame(format, stream, startPts, AVSEEK_FLAG_BACKWARD);
        Ffmpeg().avcodec_flush_buffers(codec);
        haveCurrent = haveAhead = false;
        inputDrained = codecDone = false;
        framesSinceSeek = 0;
    }

    // True when t lies so far past the current frame that a seek is cheaper than decoding up to
    // it, and a later frame may exist.
    bool FarAhead(double t) const {
        if (t <= currentTime + kSeekAhead) return false;
        if (haveAhead) return aheadTime <= t;
        return !codecDone;
    }

    // Takes the frame decoded ahead, or decodes one; false at the end.
    bool FillAhead() {
        if (haveAhead) return true;
        if (!DecodeNext(ahead)) return false;
        haveAhead = true;
        aheadTime = TimeOf(ahead);
        ++framesSinceSeek;
        return true;
    }

    bool ShowAt(double t) {
        if (haveCurrent && (t + kTimeEpsilon < currentTime || FarAhead(t))) Seek(t);
        bool changed = false;
        while (FillAhead() && (!haveCurrent || aheadTime <= t + kTimeEpsilon)) {
            std::swap(current, ahead);
            haveCurrent = true;
            haveAhead = false;
            currentTime = aheadTime;
            currentIndex =
                frameRate > 0 ? std::llround(currentTime * frameRate) : framesSinceSeek - 1;
            changed = true;
        }
        if (changed) Convert();
        return changed;
    }

    void Convert() {
        AVFrame* f = current;
        width = f->width;
        height = f->height;
        SwsContext* next = Ffmpeg().sws_getCachedContext(
            sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width, f->height,
            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!next) return;
        const int range = RawValue(f->color_range);
        const int space = RawValue(f->colorspace);
        if (next != sws || swsFormat != f->format || swsRange != range || swsSpace != space) {
            sws = next;
            swsFormat = f->format;
            swsRange = range;
            swsSpace = space;
            int* inverse = nullptr;
            int* table = nullptr;
            int srcRange = 0, dstRange = 0, brightness = 0, contrast = 0, saturation = 0;
            if (Ffmpeg().sws_getColorspaceDetails(sws, &inverse, &srcRange, &table, &dstRange, &brightness,
                                         &contrast, &saturation) >= 0) {
                if (range != AVCOL_RANGE_UNSPECIFIED) srcRange = range == AVCOL_RANGE_JPEG ? 1 : 0;
                Ffmpeg().sws_setColorspaceDetails(sws, Ffmpeg().sws_getCoefficients(SwsColorspace(space)),
                                         srcRange, table, dstRange, brightness, contrast,
                                         saturation);
            }
        }
        size_t stride = static_cast<size_t>(width) * 4;
        rgba.resize(stride * static_cast<size_t>(height) + kPixelPadding);
        uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
        int dstStride[4] = {static_cast<int>(stride), 0, 0, 0};
        Ffmpeg().sws_scale(sws, f->data, f->linesize, 0, f->height, dst, dstStride);
    }
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<VideoDecoder> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::string openError;
    auto input = MediaInput::Open(path, &openError);
    if (!input) return fail(openError);
    int index = input->BestVideoStream();
    if (index < 0) return fail("no decodable video stream");

    auto impl = std::make_unique<Impl>();
    impl->format = input->Context();
    impl->stream = index;
    AVStream* stream = impl->format->streams[index];
    // Frames of other streams are never wanted; the demuxer may skip them.
    for (unsigned i = 0; i < impl->format->nb_streams; ++i)
        if (static_cast<int>(i) != index) impl->format->streams[i]->discard = AVDISCARD_ALL;
    impl->timeBase = stream->time_base;
    impl->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    impl->frameRate = input->FrameRate(index);
    impl->length = input->Length(index);

    const AVCodec* decoder = Ffmpeg().avcodec_find_decoder(stream->codecpar->codec_id);
    impl->codec = Ffmpeg().avcodec_alloc_context3(decoder);
    if (!impl->codec || Ffmpeg().avcodec_parameters_to_context(impl->codec, stream->codecpar) < 0)
        return fail("cannot set up the decoder");
    impl->codec->thread_count = 0;  // as many as the machine offers
    impl->codec->pkt_timebase = stream->time_base;
    if (int rc = Ffmpeg().avcodec_open2(impl->codec, decoder, nullptr); rc < 0)
        return fail(MediaInput::ErrorText(rc));
    impl->packet = Ffmpeg().av_packet_alloc();
    impl->current = Ffmpeg().av_frame_alloc();
    impl->ahead = Ffmpeg().av_frame_alloc();
    if (!impl->packet || !impl->current || !impl->ahead) return fail("out of memory");
    impl->width = impl->codec->width;
    impl->height = impl->codec->height;
    impl->input = std::move(input);
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::ShowAt(double seconds) {
    return impl_->ShowAt(seconds < 0 ? 0 : seconds);
}
bool VideoDecoder::HasFrame() const {
    return impl_->haveCurrent && !impl_->rgba.empty();
}
const uint8_t* VideoDecoder::Pixels() const {
    return HasFrame() ? impl_->rgba.data() : nullptr;
}
int VideoDecoder::Width() const {
    return impl_->width;
}
int VideoDecoder::Height() const {
    return impl_->height;
}
int64_t VideoDecoder::FrameIndex() const {
    return impl_->haveCurrent ? impl_->currentIndex : -1;
}
double VideoDecoder::FrameTime() const {
    return impl_->haveCurrent ? impl_->currentTime : 0.0;
}
bool VideoDecoder::ReachedEnd() const {
    return impl_->haveCurrent && !impl_->haveAhead && impl_->codecDone;
}
double VideoDecoder::FrameRate() const {
    return impl_->frameRate;
}
double VideoDecoder::Length() const {
    return impl_->length;
}
uint64_t VideoDecoder::DecodedFrames() const {
    return impl_->decoded;
}
uint64_t VideoDecoder::Seeks() const {
    return impl_->seeks;
}

}  // namespace engine
