#pragma once
// Files the media tests generate for themselves: PCM WAV files written byte by byte and small
// video clips encoded by the ffmpeg program, in a temporary folder removed afterwards.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"

namespace engine::testfiles {

// A folder of its own for one test process, removed with the object. Media is only read from
// the asset folder, so while any of these folders lives the asset root is their common parent;
// the root goes back to the packaged assets when the last one is removed.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        if (live_++ == 0) {
            std::filesystem::create_directories(Parent());
            Resources::SetRoot(Parent());
        }
        path_ = Parent() / std::to_string(++counter);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        if (--live_ == 0) {
            std::filesystem::remove_all(Parent(), ec);
            Resources::SetRoot({});
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] std::string File(const std::string& name) const {
        return (path_ / name).string();
    }

private:
    static std::filesystem::path Parent() {
        return std::filesystem::temp_directory_path() /
               ("zanth-media-" + std::to_string(::getpid()));
    }
    static inline int live_ = 0;
    std::filesystem::path path_;
};

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

struct WavFormat {
    int sampleRate = 22050;
    int channels = 1;
    int bitsPerSample = 16;
    double seconds = 0.5;
    bool extraChunk = false;  // an odd-sized "LIST" chunk before "data", as editors write
};

// The bytes of a PCM WAV file holding a quiet tone.
inline std::vector<uint8_t> WavBytes(const WavFormat& format) {
    int blockAlign = format.channels * format.bitsPerSample / 8;
    auto frames = static_cast<uint32_t>(std::lround(format.seconds * format.sampleRate));
    uint32_t dataBytes = frames * static_cast<uint32_t>(blockAlign);
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // patched below
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(format.channels));
    Put32(b, static_cast<uint32_t>(format.sampleRate));
    Put32(b, static_cast<uint32_t>(format.sampleRate * blockAlign));
    Put16(b, static_cast<uint32_t>(blockAlign));
    Put16(b, static_cast<uint32_t>(format.bitsPerSample));
    if (format.extraChunk) {
        PutTag(b, "LIST");
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
    }
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        double v = 0.1 * std::sin(i * 0.05);
        for (int c = 0; c < format.channels; ++c) {
            if (format.bitsPerSample == 8)
                b.push_back(uint8_t(128 + std::lround(v * 127)));
            else
                Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
        }
    }
    uint32_t riffSize = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(riffSize >> (8 * i));
    return b;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string WriteWav(const TempDir& dir, const std::string& name, const WavFormat& format) {
    std::string path = dir.File(name);
    WriteBytes(path, WavBytes(format));
    return path;
}

// Runs the ffmpeg program; true when it succeeded.
inline bool Ffmpeg(const std::string& args) {
    std::string command = "ffmpeg -nostdin -v error -y " + args + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A 32x32 clip at 10 frames a second with a key frame every 10 frames. The top half of frame n is
// grey with luma 16 + lumaStep * n (red = green = blue = about lumaStep * n * 255 / 219); the
// bottom half is white. Keep 16 + lumaStep * (frames - 1) within 235.
inline bool MakeRampVideo(const std::string& path, double seconds = 1.0, int lumaStep = 20) {
    return Ffmpeg("-f lavfi -i \"color=c=black:s=32x32:r=10:d=" + std::to_string(seconds) +
                  ",format=yuv420p,geq=lum='if(lt(Y,16),16+" + std::to_string(lumaStep) +
                  "*N,235)':cb=128:cr=128\" -c:v libx264 -qp 0 -g 10 -pix_fmt yuv420p \"" + path +
                  "\"");
}

// The ramp frame a grey value belongs to.
inline int RampFrameOf(uint8_t red, int lumaStep = 20) {
    return static_cast<int>(std::lround(red / (lumaStep * 255.0 / 219.0)));
}

}  // namespace engine::testfiles
