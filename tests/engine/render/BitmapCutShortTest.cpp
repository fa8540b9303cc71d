// A PNG cut short (a damaged download, a half-copied asset) must be refused before decoding: the
// image library's reader does not notice the missing bytes and would spin on stale data.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace engine::test {
namespace {

std::string WriteTemp(const std::string& name, const std::string& bytes) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zanth_cut_" + name)).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(BitmapCutShort, APngWhoseChunksRunPastTheEndIsRefused) {
    Bitmap picture(16, 16, {10, 20, 30, 255});
    const std::string whole = WriteTemp("whole.png", "");
    ASSERT_TRUE(picture.SavePng(whole));
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 40u);

    // Found by fuzzing: a palette image ending inside the header of the chunk after tRNS; the
    // decoder used to spin on it.
    const std::string fuzzed(
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x02\x08\x03\0\0\0Eh\xfd\x16\0\0\0\x06PLTE"
        "\xff\0\0\0\xff\0\xd2\x87\xefq\0\0\0\x01tRNS\x80\xad^[F\0\0\0",
        67);
    const struct {
        const char* name;
        std::string bytes;
    } cuts[] = {
        {"fuzzed", fuzzed},
        {"inside_the_header_chunk", bytes.substr(0, 20)},
        {"inside_the_data", bytes.substr(0, bytes.size() - 20)},
        {"without_the_end_chunk", bytes.substr(0, bytes.size() - 12)},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const std::string path = WriteTemp(std::string(cut.name) + ".png", cut.bytes);
        LogCapture log;
        EXPECT_FALSE(Bitmap::Load(path).has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the PNG is cut short"));
        std::remove(path.c_str());
    }

    auto loaded = Bitmap::Load(whole);
    std::remove(whole.c_str());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->At(3, 3), (Rgba8{10, 20, 30, 255}));
}

}  // namespace
}  // namespace engine::test
