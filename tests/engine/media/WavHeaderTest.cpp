/*
 * Runs WavHeader::Parse on byte vectors built in memory, and ReadFile on a WAV written to a
 * temporary directory. Malformed inputs begin as a complete WavBytes file that is then cut or
 * patched, or are put together tag by tag. The expected lengths follow the sample data that is
 * present, even where the declared size disagrees.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/media/WavHeader.h"
#include "tests/engine/media/MediaFixtures.h"

namespace engine {
namespace {

using testfiles::WavBytes;
using testfiles::WavFormat;

// Offset of the "data" chunk's size field in a file from WavBytes without an extra chunk.
constexpr size_t kDataSizeOffset = 40;

struct ParseCase {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    bool valid;
    // Seconds; read for valid cases only, so refused ones just carry 0.
    double length;
};

TEST(WavHeader, ParsesFormatAndLengthOrRefuses) {
    const ParseCase cases[] = {
        {"mono 16-bit",
         [] {
             // Sample rate, channels, bits per sample, seconds, then an optional flag for the
             // extra chunk.
             return WavBytes({22050, 1, 16, 0.5});
         },
         true, 0.5},
        {"stereo 8-bit",
         [] {
             return WavBytes({8000, 2, 8, 1.0});
         },
         true, 1.0},
        {"odd chunk before data",
         [] {
             return WavBytes({44100, 2, 16, 0.25, true});
         },
         true, 0.25},
        {"data cut short",
         [] {
             auto b = WavBytes({10000, 1, 16, 1.0});
             // One second is 10000 samples of 2 bytes, so 20000 bytes. Dropping 10000 leaves 0.5 s
             // while the size field still promises the full second.
             b.resize(b.size() - 10000);  // half the samples are missing
             return b;
         },
         true, 0.5},
        {"streaming size",
         [] {
             auto b = WavBytes({10000, 1, 16, 0.3});
             // The size becomes 0xFFFFFFFF, so the length must come from the 6000 bytes that
             // follow: 0.3 s.
             for (size_t i = 0; i < 4; ++i) b[kDataSizeOffset + i] = 0xFF;
             return b;
         },
         true, 0.3},
        {"not RIFF",
         [] {
             auto b = WavBytes({});
             b[0] = 'X';
             return b;
         },
         false, 0},
        {"no data chunk",
         [] {
             auto b = WavBytes({});
             // Cuts at byte 36, just before the "data" tag, leaving the format chunk whole.
             b.resize(kDataSizeOffset - 4);
             return b;
         },
         false, 0},
        {"data before fmt",
         [] {
             std::vector<uint8_t> b;
             testfiles::PutTag(b, "RIFF");
             // Counts what follows this field: "WAVE", "data" and the zero size, 4 bytes each.
             testfiles::Put32(b, 12);
             testfiles::PutTag(b, "WAVE");
             testfiles::PutTag(b, "data");
             testfiles::Put32(b, 0);
             return b;
         },
         false, 0},
        {"zero channels",
         [] {
             auto b = WavBytes({});
             // Low byte of the little-endian channel count.
             b[22] = 0;
             return b;
         },
         false, 0},
        {"too short",
         [] {
             return std::vector<uint8_t>{'R', 'I', 'F', 'F'};
         },
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = c.bytes();
        auto header = WavHeader::Parse(bytes);
        // Stops the test on a mismatch, before an empty header could be dereferenced below.
        ASSERT_EQ(header.has_value(), c.valid);
        if (c.valid) {
            EXPECT_TRUE(header->IsUncompressed());
            EXPECT_NEAR(header->Length(), c.length, 1e-4);
        }
    }
}

TEST(WavHeader, ReadFileMatchesParseAndFailsOnMissingFile) {
    testfiles::TempDir dir;
    WavFormat format{16000, 2, 16, 0.75, true};
    std::string path = testfiles::WriteWav(dir, "tone.wav", format);

    auto fromFile = WavHeader::ReadFile(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->channels, 2);
    EXPECT_EQ(fromFile->sampleRate, 16000);
    EXPECT_EQ(fromFile->bitsPerSample, 16);
    EXPECT_NEAR(fromFile->Length(), 0.75, 1e-4);
    EXPECT_FALSE(WavHeader::ReadFile(dir.File("missing.wav")));
}

}  // namespace
}  // namespace engine
