#pragma once
// WavHeader: the format and sample-data size read from a RIFF/WAVE file's header, without decoding
// it. The silent audio backend takes a clip's length from here, so a header that lies about its
// data size is clamped to the bytes the file really holds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavHeader {
    int formatTag = 0;  // 1 PCM, 3 float, 0xFFFE extensible; others are compressed
    int channels = 0;
    int sampleRate = 0;  // frames per second
    int bitsPerSample = 0;
    int blockAlign = 0;      // bytes of one frame (all channels)
    uint64_t dataBytes = 0;  // bytes of sample data present in the file

    // True when every frame takes blockAlign bytes, so the data size gives the length.
    [[nodiscard]] bool IsUncompressed() const {
        return formatTag == 1 || formatTag == 3 || formatTag == 0xFFFE;
    }
    // Seconds of sound the data holds (uncompressed formats only).
    [[nodiscard]] double Length() const {
        return blockAlign > 0 && sampleRate > 0
                   ? static_cast<double>(dataBytes / static_cast<uint64_t>(blockAlign)) / sampleRate
                   : 0.0;
    }

    // Parses the bytes of a whole file (or its start; the data chunk may be cut short). Empty when
    // they are not a WAVE file with a usable "fmt " chunk and a "data" chunk.
    [[nodiscard]] static std::optional<WavHeader> Parse(std::span<const uint8_t> bytes);
    // Reads and parses a file; empty when it cannot be read or is not a WAVE file.
    [[nodiscard]] static std::optional<WavHeader> ReadFile(const std::string& path);
};

}  // namespace engine
