#include "engine/media/AudioSource.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"

namespace engine {
namespace {
// A playhead this close to the end has reached it (frame steps add up in float).
constexpr double kEndEpsilon = 1e-6;
}  // namespace

void AudioSource::Play() {
    StopVoice();
    if (!clip) {
        state_ = State::Stopped;
        return;
    }
    if (!AudioDevice::IsOpen()) AudioDevice::Open();
    playing_ = clip;
    state_ = State::Playing;
    time_ = 0;
    playFrame_ = Time::FrameCount();
    voicePending_ = true;
}

void AudioSource::Stop() {
    StopVoice();
    state_ = State::Stopped;
    time_ = 0;
    playing_.reset();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    AudioDevice::Pause(voice_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    playFrame_ = Time::FrameCount();  // the paused frame does not count
    AudioDevice::Resume(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    StopVoice();
}

void AudioSource::Update() {
    if (state_ == State::Stopped) return;
    if (clip != playing_) {  // a new clip stops the old one; Play starts it
        Stop();
        return;
    }
    if (state_ == State::Playing && Time::FrameCount() > playFrame_) {
        time_ += Time::UnscaledDeltaTime();
        double length = playing_->Length();
        if (time_ + kEndEpsilon >= length) {
            if (!loop || length <= 0) {
                Stop();
                return;
            }
            time_ = std::fmod(time_, length);
            // A source switched to looping after Play has a device voice that ran out.
            if (!voicePending_ && !AudioDevice::IsActive(voice_)) voicePending_ = true;
        }
    }
    if (voicePending_ && state_ == State::Playing) StartVoice();
    if (voice_.IsValid() && EffectiveVolume() != appliedVolume_) {
        appliedVolume_ = EffectiveVolume();
        AudioDevice::SetVolume(voice_, appliedVolume_);
    }
}

void AudioSource::StartVoice() {
    StopVoice();
    voicePending_ = false;
    appliedVolume_ = EffectiveVolume();
    voice_ = AudioDevice::Play(*playing_, loop, appliedVolume_);
}

void AudioSource::StopVoice() {
    voicePending_ = false;
    if (voice_.IsValid()) AudioDevice::Stop(voice_);
    voice_ = {};
    appliedVolume_ = -1;
}

}  // namespace engine
