/*
 * Turns a sound file into a shared clip whose length is known up front, by a route that depends on
 * the open backend. On the mixer the whole file is decoded into a chunk and its size gives the
 * length; otherwise no samples are kept, and the length comes from the WAV header or the demuxer.
 * A failed load logs a warning and yields null.
 */
#include "engine/media/AudioClip.h"

#include <SDL_mixer.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/FfmpegApi.h"
#include "engine/media/MediaInput.h"
#include "engine/media/WavHeader.h"

namespace engine {
namespace {

// Seconds of sound in a non-WAV file, read by the demuxer without decoding; empty when unreadable.
std::optional<double> ProbeLength(const std::string& path, std::string* error) {
    auto input = MediaInput::Open(path, error);
    if (!input) return {};
    // Ffmpeg() dereferences the loaded function table, so this call relies on Open having
    // succeeded first.
    int index = Ffmpeg().av_find_best_stream(input->Context(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        *error = "no audio stream";
        return {};
    }
    return input->Length(index);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (!AudioDevice::IsOpen()) AudioDevice::Open();
    std::string name = std::filesystem::path(path).stem().string();

    if (AudioDevice::Backend() == AudioBackend::Mixer) {
        // The stream is closed here: the mixer leaks it on some failures when asked to close it.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
        if (file) SDL_RWclose(file);
        if (!chunk) {
            Log::Warning("AudioClip: cannot load \"" + path + "\": " + Mix_GetError());
            return nullptr;
        }
        AudioFormat f = AudioDevice::Format();
        double bytesPerSecond = double(f.frequency) * f.channels * f.bytesPerSample;
        // At 44100 Hz, 2 channels and 2 bytes a sample, a second takes 176400 bytes, so a chunk of
        // 352800 bytes lasts 2.0 s.
        double length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0;
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), length, chunk));
    }

    if (auto wav = WavHeader::ReadFile(path); wav && wav->IsUncompressed())
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), wav->Length(), nullptr));
    std::string error;
    // A probed length of 0.0 still counts as success; only an empty optional falls through to the
    // warning.
    if (auto length = ProbeLength(path, &error))
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), *length, nullptr));
    Log::Warning("AudioClip: cannot load \"" + path + "\": " + error);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, double seconds) {
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), seconds > 0 ? seconds : 0.0, nullptr));
}

AudioClip::~AudioClip() {
    // Mix_FreeChunk also halts a channel still playing the chunk.
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine
