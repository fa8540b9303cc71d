/*
 * Checks that the FFmpeg libraries enter the process only when media is first opened, and that a
 * failed load says what was missing. The first test compares a flag taken before main with the
 * state after opening a real clip; the second passes FfmpegApi::Load lists of libraries, complete
 * and incomplete, and looks at the error text.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/FfmpegApi.h"
#include "engine/media/VideoDecoder.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// Whether a library is in the process; RTLD_NOLOAD never loads it.
bool IsLoaded(const std::string& soname) {
    // A handle from RTLD_NOLOAD still counts as a reference, so it is given back to leave the
    // library's count unchanged.
    void* handle = dlopen(soname.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Taken before main, before any test could open media: linking FFmpeg again would load it here.
const bool kFfmpegLoadedAtStart = IsLoaded(FfmpegApi::LibraryNames().back());

TEST(FfmpegApi, IsLoadedWhenMediaIsFirstOpenedNotAtStartUp) {
    const std::vector<std::string> names = FfmpegApi::LibraryNames();
    ASSERT_EQ(names.size(), 4u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It also pins down which library the flag above was taken for.
    EXPECT_EQ(names.back().rfind("libavformat.so.", 0), 0u) << names.back();
    EXPECT_FALSE(kFfmpegLoadedAtStart) << "FFmpeg was loaded with the process";

    Resources::SetRoot(ZANTH_SOURCE_DIR "/assets");
    auto decoder = VideoDecoder::Open((Resources::Root() / "HowToPlay/Regular/0.mp4").string());
    // Put back before the assertion, which would otherwise leave the test early with the root
    // still changed.
    Resources::SetRoot({});
    ASSERT_TRUE(decoder);
    EXPECT_TRUE(decoder->ShowAt(0));
    EXPECT_TRUE(decoder->HasFrame());
    for (const std::string& name : names) EXPECT_TRUE(IsLoaded(name)) << name;
    EXPECT_EQ(FfmpegApi::Get(), FfmpegApi::Get()) << "loaded once";
}

TEST(FfmpegApi, LoadNamesWhatIsMissing) {
    const std::vector<std::string> all = FfmpegApi::LibraryNames();
    const struct {
        std::vector<std::string> libraries;
        const char* reason;  // empty: loads
    } cases[] = {
        {all, ""},
        {{"libzanth-no-such-library.so.1"}, "cannot load libzanth-no-such-library.so.1"},
        {{all[0], "libzanth-no-such-library.so.1"}, "cannot load libzanth-no-such-library.so.1"},
        // libavutil alone lacks the demuxer's and decoder's functions.
        {{all[0]}, "no function av_find_best_stream"},
        {{}, "no function av_dict_free"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The error string is new for each case, so text from an earlier failure cannot satisfy
        // the search below.
        std::unique_ptr<FfmpegApi> api = FfmpegApi::Load(c.libraries, &error);
        if (*c.reason == '\0') {
            ASSERT_TRUE(api) << error;
            EXPECT_TRUE(error.empty());
            // Samples functions from libavformat, libavcodec, libswscale and libavutil, so a table
            // filled from only some of them fails.
            EXPECT_TRUE(api->avformat_open_input && api->avcodec_open2 && api->sws_scale &&
                        api->sws_setColorspaceDetails && api->av_strerror);
        } else {
            EXPECT_FALSE(api);
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace engine
