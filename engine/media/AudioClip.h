#pragma once
// AudioClip: a sound loaded from a WAV or OGG file, ready to play on the audio device, with its
// name (the file name without extension, as sound tables look clips up by it) and its length in
// seconds. Shared by the sources that play it; immutable once loaded.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // Loads a file, opening the audio device first when it is closed. On the mixer the sound is
    // decoded into the device's format and the length follows from the decoded size; on the silent
    // backend the length comes from the file's header. Null, with a warning, when it cannot be
    // read.
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip of silence of the given length (placeholders and tests).
    [[nodiscard]] static std::shared_ptr<AudioClip> CreateSilent(std::string name, double seconds);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] double Length() const { return length_; }
    // The decoded sound on the mixer; null on the silent backend and for silent clips.
    [[nodiscard]] Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip(std::string name, double length, Mix_Chunk* chunk)
        : name_(std::move(name)), length_(length), chunk_(chunk) {}
    std::string name_;
    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
