#pragma once
// AudioSource: a component that plays one clip at a time on the audio device. Its playing state
// follows the frame clock, not the device: after Play it reports playing for the clip's length in
// unscaled time (forever when looping), then stops by itself, whichever backend is open. Muting
// keeps it playing at volume 0. Disabling the component, deactivating its object or destroying it
// stops it.
//
// Play takes effect on the device at the source's next update, so settings made in the same call
// (a sibling's creation hook muting it) apply from the first sample; mute and volume changes reach
// the device at every update. Main thread only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/AudioDevice.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool mute = false;
    bool loop = false;
    // Plays the clip whenever the component becomes enabled (at creation, and on each re-enable).
    bool playOnAwake = true;
    float volume = 1;  // 0 to 1

    // Plays the clip from its start (restarting it when it plays); nothing without a clip.
    void Play();
    // Stops and rewinds.
    void Stop();
    // Holds playback where it is; UnPause goes on from there.
    void Pause();
    void UnPause();

    // True from Play until the clip's end (never ends when looping), Stop or Pause.
    [[nodiscard]] bool IsPlaying() const { return state_ == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    [[nodiscard]] double Time() const { return time_; }
    // The device voice playing it (invalid while stopped or before the first update after Play).
    [[nodiscard]] VoiceId Voice() const { return voice_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    void StartVoice();
    void StopVoice();
    [[nodiscard]] float EffectiveVolume() const { return mute ? 0.0f : volume; }

    State state_ = State::Stopped;
    double time_ = 0;
    uint64_t playFrame_ = 0;  // the playhead moves from the frame after this one
    bool voicePending_ = false;
    std::shared_ptr<AudioClip> playing_;  // the clip Play started
    VoiceId voice_;
    float appliedVolume_ = -1;
};

}  // namespace engine
