/*
 * Drives one VideoDecoder as a small state machine held in a few flags. Prepare opens the decoder,
 * and a later Update either completes the preparation or advances time_. Pictures go out through
 * Show and are withdrawn by Release, which keep showing_ in step with decoder_: showing_ is true
 * only while a decoder with a frame exists, so Frame and CurrentFrame test it before they touch
 * decoder_.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {
// A time this close to the end has reached it (frame steps add up in float).
constexpr double kEndEpsilon = 1e-6;
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::SourcePath() const {
    if (source == VideoSource::Url) return url;
    return clip ? clip->Path() : std::string();
}

// A source that failed to open leaves no decoder and so counts as unchanged, which keeps Update
// from retrying it every frame. Clips are compared by pointer.
bool VideoPlayer::SourceChanged() const {
    if (!decoder_) return false;
    if (source != openedSource_) return true;
    return source == VideoSource::Url ? url != openedPath_ : clip != openedClip_;
}

void VideoPlayer::Prepare() {
    if (decoder_ && !SourceChanged()) return;
    Release();
    time_ = 0;
    std::string path = SourcePath();
    if (path.empty()) return;
    std::string error;
    decoder_ = VideoDecoder::Open(path, &error);
    if (!decoder_) {
        Log::Warning("VideoPlayer: cannot open \"" + path + "\": " + error);
        return;
    }
    openedSource_ = source;
    openedClip_ = clip;
    openedPath_ = url;
    length_ = decoder_->Length();
    frameCount_ = clip ? clip->FrameCount() : std::llround(length_ * decoder_->FrameRate());
    preparing_ = true;
}

void VideoPlayer::Play() {
    Prepare();
    if (!decoder_) {
        playing_ = paused_ = false;
        return;
    }
    if (atEnd_) {
        atEnd_ = false;
        time_ = 0;
        if (prepared_) Show(0);
    }
    playing_ = true;
    paused_ = false;
    // A prepared player started in frame 100 first advances in frame 101, even if its Update still
    // runs in frame 100.
    startFrame_ = Time::FrameCount();
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    Release();
    playing_ = paused_ = false;
    time_ = 0;
}

void VideoPlayer::SetTime(double seconds) {
    // length_ is 0 until a file is open, so an earlier call yields 0; while preparing, the time is
    // kept for CompletePrepare to show.
    time_ = std::clamp(seconds, 0.0, std::max(length_, 0.0));
    atEnd_ = false;
    if (prepared_) Show(time_);
}

int64_t VideoPlayer::Frame() const {
    return showing_ ? decoder_->FrameIndex() : -1;
}

VideoFrame VideoPlayer::CurrentFrame() const {
    VideoFrame frame;
    frame.serial = serial_;
    if (!showing_) return frame;
    frame.pixels = decoder_->Pixels();
    frame.width = decoder_->Width();
    frame.height = decoder_->Height();
    frame.index = decoder_->FrameIndex();
    return frame;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Release(false);
    playing_ = paused_ = false;
    time_ = 0;
}

void VideoPlayer::OnDestroy() {
    Release(false);
}

void VideoPlayer::Update() {
    if (SourceChanged()) {
        // Stop clears playing_, so it is read first.
        bool wasPlaying = playing_;
        Stop();
        if (wasPlaying) Play();
        return;
    }
    if (preparing_) {
        CompletePrepare();
        return;
    }
    if (playing_ && Time::FrameCount() > startFrame_) Advance();
}

void VideoPlayer::CompletePrepare() {
    preparing_ = false;
    prepared_ = true;
    Show(time_);
    startFrame_ = Time::FrameCount();
    prepareCompleted.Invoke(this);
}

void VideoPlayer::Advance() {
    time_ += static_cast<double>(Time::DeltaTime()) * std::max(playbackSpeed, 0.0f);
    bool reachedEnd = length_ > 0 && time_ + kEndEpsilon >= length_;
    if (reachedEnd) {
        if (isLooping) {
            time_ = std::fmod(time_, length_);
            // fmod leaves a time just short of the end as it is: 9.9999995 of 10 has reached the
            // end and would reach it again on the next step, so it becomes 0.
            if (time_ + kEndEpsilon >= length_) time_ = 0;
        } else {
            time_ = length_;
            playing_ = false;
            atEnd_ = true;
        }
    }
    Show(time_);
    if (reachedEnd) loopPointReached.Invoke(this);
}

void VideoPlayer::Show(double seconds) {
    if (!decoder_) return;
    bool changed = decoder_->ShowAt(seconds);
    // At 60 updates a second, a 30 fps clip played at speed 1 has a new picture about every second
    // call; the other calls end here.
    if (!decoder_->HasFrame() || (!changed && showing_)) return;
    // Both members must change before CurrentFrame runs, as it returns an empty frame while
    // showing_ is false and copies serial_.
    showing_ = true;
    ++serial_;
    VideoFrame frame = CurrentFrame();
    if (targetTexture) {
        size_t bytes = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4;
        targetTexture->SetPixels(frame.width, frame.height, {frame.pixels, bytes}, true);
    }
    frameReady.Invoke(frame);
}

void VideoPlayer::Release(bool notify) {
    decoder_.reset();
    openedClip_.reset();
    openedPath_.clear();
    preparing_ = prepared_ = atEnd_ = false;
    length_ = 0;
    frameCount_ = 0;
    if (showing_) {
        // Cleared before the handlers run: decoder_ is already null, and a handler calling
        // CurrentFrame would otherwise reach through it.
        showing_ = false;
        ++serial_;
        if (targetTexture) targetTexture->SetBitmap(Bitmap());
        if (notify) frameReady.Invoke(VideoFrame{nullptr, 0, 0, -1, serial_});
    }
}

}  // namespace engine
