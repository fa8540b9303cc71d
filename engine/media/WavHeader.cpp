/*
 * Walks the chunks of a RIFF/WAVE stream up to the data chunk and reports the sound's format and
 * sample size without loading samples. Both entry points hand the parser a total size and a
 * positional reader, so memory and disk share one set of checks. A failed check or a short read
 * ends the parse with an empty result.
 */
#include "engine/media/WavHeader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>

namespace engine {
namespace {

// Reads up to n bytes at an offset into out; returns how many were read.
using ReadAt = std::function<size_t(uint64_t offset, uint8_t* out, size_t n)>;

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// The size bounds the walk, while each read reports its own count, so a source shorter than
// claimed is caught too.
std::optional<WavHeader> ParseChunks(uint64_t size, const ReadAt& read) {
    std::array<uint8_t, 12> riff{};
    if (size < riff.size() || read(0, riff.data(), riff.size()) != riff.size()) return {};
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return {};

    WavHeader h;
    bool haveFormat = false;
    uint64_t pos = 12;
    while (pos + 8 <= size) {
        std::array<uint8_t, 8> chunk{};
        if (read(pos, chunk.data(), chunk.size()) != chunk.size()) return {};
        uint64_t chunkSize = U32(chunk.data() + 4);
        uint64_t body = pos + 8;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<uint8_t, 16> fmt{};
            if (chunkSize < fmt.size() || read(body, fmt.data(), fmt.size()) != fmt.size())
                return {};
            h.formatTag = U16(fmt.data());
            h.channels = U16(fmt.data() + 2);
            // A rate above the int range turns negative here and is refused by the check below.
            h.sampleRate = static_cast<int>(U32(fmt.data() + 4));
            h.blockAlign = U16(fmt.data() + 12);
            h.bitsPerSample = U16(fmt.data() + 14);
            if (h.channels <= 0 || h.sampleRate <= 0 || h.blockAlign <= 0) return {};
            haveFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The format must come first. The loop condition keeps body at or below size, so the
            // subtraction below cannot wrap.
            if (!haveFormat) return {};
            // Streaming writers leave the size at its maximum; trust only the bytes present.
            h.dataBytes = std::min<uint64_t>(chunkSize, size - body);
            return h;
        }
        // A 5-byte chunk at 12 has its body at 20 and its successor at 20 + 5 + 1 = 26.
        pos = body + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
    }
    return {};
}

}  // namespace

std::optional<WavHeader> WavHeader::Parse(std::span<const uint8_t> bytes) {
    return ParseChunks(bytes.size(), [&](uint64_t offset, uint8_t* out, size_t n) -> size_t {
        // Keeps the subtraction below from wrapping.
        if (offset >= bytes.size()) return 0;
        size_t count = std::min<uint64_t>(n, bytes.size() - offset);
        std::memcpy(out, bytes.data() + offset, count);
        return count;
    });
}

std::optional<WavHeader> WavHeader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // The stream was opened at its end, so the position is the file size.
    auto size = static_cast<uint64_t>(in.tellg());
    return ParseChunks(size, [&](uint64_t offset, uint8_t* out, size_t n) -> size_t {
        // A short read leaves failbit set, which would make seekg fail.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
        return static_cast<size_t>(in.gcount());
    });
}

}  // namespace engine
