#pragma once
// AudioDevice: the process's sound output. Open() starts SDL2_mixer on the system's audio device;
// when none is available it falls back to a silent backend that accepts the same calls and plays
// nothing, so audio sources behave the same with or without sound (their playing state follows the
// frame clock, not the device). Clips loaded while one backend is open belong to it: open the
// device before loading clips. Main thread only.
//
// Voices are the device's side of a playing source: AudioSource is their one user.
#include <cstdint>

namespace engine {

class AudioClip;

enum class AudioBackend { Closed, Mixer, Silent };

// The sample format the device plays (and the mixer converts every clip to).
struct AudioFormat {
    int frequency = 44100;
    int channels = 2;
    int bytesPerSample = 2;
};

// A playing clip on the device. Ids are never reused, so a stale id is harmless.
struct VoiceId {
    uint64_t value = 0;
    [[nodiscard]] bool IsValid() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;
};

class AudioDevice {
public:
    // Opens the mixer, falling back to the silent backend; returns the backend in use. Does
    // nothing when the device is already open.
    static AudioBackend Open();
    // Opens the silent backend (tests, headless runs); does nothing when already open.
    static AudioBackend OpenSilent();
    // Stops every voice and closes the device. Clips loaded before keep their length but play no
    // sound on a device opened later.
    static void Close();
    [[nodiscard]] static AudioBackend Backend();
    [[nodiscard]] static bool IsOpen() { return Backend() != AudioBackend::Closed; }
    // The output format (the silent backend reports the mixer's default).
    [[nodiscard]] static AudioFormat Format();

    // Starts a clip at a volume in [0, 1] (looping until stopped when asked). The device must be
    // open; an invalid id when it is not.
    static VoiceId Play(const AudioClip& clip, bool loop, float volume);
    static void Stop(VoiceId voice);
    static void SetVolume(VoiceId voice, float volume);
    static void Pause(VoiceId voice);
    static void Resume(VoiceId voice);

    // The device's view of a voice: true from Play until Stop (or, on the mixer, until its sound
    // has run out), and the volume last set. Sources keep their own state; these are for checks.
    [[nodiscard]] static bool IsActive(VoiceId voice);
    [[nodiscard]] static float Volume(VoiceId voice);
    [[nodiscard]] static int ActiveVoices();
};

}  // namespace engine
