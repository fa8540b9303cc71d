/*
 * Keeps one process-wide state that maps voice ids to mixer channels, and each channel back to the
 * voice last started on it. Play hands out an id and records the voice; later calls look the id up
 * and touch the channel's sound only while that voice still owns it, since the mixer reuses
 * channels once their sound ends. On the silent backend voices have no channel, so they are
 * tracked without reaching the mixer. Open or OpenSilent must come before Play.
 */
#include "engine/media/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;

struct Voice {
    int channel = -1;  // -1: nothing sounds (silent backend, silent clip)
    float volume = 1;
};

struct DeviceState {
    AudioBackend backend = AudioBackend::Closed;
    AudioFormat format;
    // Starts at 1 because 0 means an invalid id and, in channelOwner, a channel without an owner.
    // Close leaves it alone, so ids stay unique across a reopen.
    uint64_t nextVoice = 1;
    std::unordered_map<uint64_t, Voice> voices;
    std::vector<uint64_t> channelOwner;  // the voice last started on each mixer channel
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

int MixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.3 gives 38 (38.4 rounded).
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// True while the mixer still plays this voice's sound on its channel.
bool Sounding(const DeviceState& s, uint64_t id, const Voice& v) {
    // Mix_Playing also reports a paused channel as playing, so a paused voice still counts here
    // and Resume can reach it.
    return v.channel >= 0 && static_cast<size_t>(v.channel) < s.channelOwner.size() &&
           s.channelOwner[static_cast<size_t>(v.channel)] == id && Mix_Playing(v.channel) != 0;
}

Voice* Find(VoiceId id) {
    auto& voices = State().voices;
    auto it = voices.find(id.value);
    return it == voices.end() ? nullptr : &it->second;
}

// Plays a chunk on a free channel, adding channels when all are busy; -1 on failure.
int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    DeviceState& s = State();
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        int count = Mix_AllocateChannels(-1);
        // With 16 busy channels this makes 32; sounds already playing go on.
        Mix_AllocateChannels(std::max(kInitialChannels, count * 2));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    // The owner table must cover the new channel before Play indexes it; passing -1 only queries
    // the count.
    if (channel >= 0 && static_cast<size_t>(channel) >= s.channelOwner.size())
        s.channelOwner.resize(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
    return channel;
}

}  // namespace

AudioBackend AudioDevice::Open() {
    DeviceState& s = State();
    if (s.backend != AudioBackend::Closed) return s.backend;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::Info(std::string("AudioDevice: no audio device (") + SDL_GetError() +
                  "); sound is silent");
        return OpenSilent();
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        Log::Info(std::string("AudioDevice: cannot open the mixer (") + Mix_GetError() +
                  "); sound is silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return OpenSilent();
    }
    // The device may open with values other than those requested, and AudioClip::Load derives
    // lengths from them, so the actual ones are read back.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    s.format = {frequency, channels, SDL_AUDIO_BITSIZE(format) / 8};
    Mix_AllocateChannels(kInitialChannels);
    s.channelOwner.assign(kInitialChannels, 0);
    s.backend = AudioBackend::Mixer;
    return s.backend;
}

AudioBackend AudioDevice::OpenSilent() {
    DeviceState& s = State();
    if (s.backend != AudioBackend::Closed) return s.backend;
    s.format = AudioFormat{};
    s.backend = AudioBackend::Silent;
    return s.backend;
}

void AudioDevice::Close() {
    DeviceState& s = State();
    if (s.backend == AudioBackend::Mixer) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.voices.clear();
    s.channelOwner.clear();
    s.backend = AudioBackend::Closed;
}

AudioBackend AudioDevice::Backend() {
    return State().backend;
}
AudioFormat AudioDevice::Format() {
    return State().format;
}

VoiceId AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    DeviceState& s = State();
    if (s.backend == AudioBackend::Closed) return {};
    uint64_t id = s.nextVoice++;
    Voice voice{-1, std::clamp(volume, 0.0f, 1.0f)};
    if (s.backend == AudioBackend::Mixer && clip.Chunk()) {
        // Under the audio lock, so the first samples already play at the voice's volume.
        SDL_LockAudio();
        int channel = PlayOnFreeChannel(clip.Chunk(), loop);
        if (channel >= 0) Mix_Volume(channel, MixVolume(voice.volume));
        SDL_UnlockAudio();
        if (channel >= 0) {
            // A voice whose sound runs out is not removed at that moment; its entry goes when its
            // channel is reused, or on Stop or Close.
            uint64_t& owner = s.channelOwner[static_cast<size_t>(channel)];
            if (owner != 0) s.voices.erase(owner);  // that voice's sound has ended
            owner = id;
            voice.channel = channel;
        } else {
            Log::Warning(std::string("AudioDevice: cannot play \"") + clip.Name() +
                         "\": " + Mix_GetError());
        }
    }
    // Stored even when no channel was obtained, so the id handed back still works with the other
    // calls.
    s.voices[id] = voice;
    return {id};
}

void AudioDevice::Stop(VoiceId id) {
    DeviceState& s = State();
    auto it = s.voices.find(id.value);
    if (it == s.voices.end()) return;
    if (Sounding(s, id.value, it->second)) Mix_HaltChannel(it->second.channel);
    // No newer voice can lose its ownership here, because Play erases the previous owner's entry
    // whenever it takes over a channel.
    if (it->second.channel >= 0) s.channelOwner[static_cast<size_t>(it->second.channel)] = 0;
    s.voices.erase(it);
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
    Voice* v = Find(id);
    if (!v) return;
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    if (Sounding(State(), id.value, *v)) Mix_Volume(v->channel, MixVolume(v->volume));
}

void AudioDevice::Pause(VoiceId id) {
    if (Voice* v = Find(id); v && Sounding(State(), id.value, *v)) Mix_Pause(v->channel);
}

void AudioDevice::Resume(VoiceId id) {
    if (Voice* v = Find(id); v && Sounding(State(), id.value, *v)) Mix_Resume(v->channel);
}

bool AudioDevice::IsActive(VoiceId id) {
    DeviceState& s = State();
    const Voice* v = Find(id);
    if (!v) return false;
    // Without a channel there is no end to detect, so such a voice stays active until Stop or
    // Close.
    return v->channel < 0 || Sounding(s, id.value, *v);
}

float AudioDevice::Volume(VoiceId id) {
    const Voice* v = Find(id);
    return v ? v->volume : 0.0f;
}

int AudioDevice::ActiveVoices() {
    int n = 0;
    // Entries of finished sounds can remain in the map, so its size alone could count too many.
    for (auto& [id, v] : State().voices) n += IsActive({id}) ? 1 : 0;
    return n;
}

}  // namespace engine
