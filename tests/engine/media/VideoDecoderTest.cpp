#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/MediaInput.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoDecoder.h"
#include "engine/storage/Resources.h"
#include "tests/engine/media/MediaFixtures.h"

namespace engine {
namespace {

using testfiles::RampFrameOf;

class RampVideo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testfiles::TempDir();
        path_ = dir_->File("ramp.mp4");
        ASSERT_TRUE(testfiles::MakeRampVideo(path_)) << "the ffmpeg program could not make a clip";
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Red of the top-left pixel and of the bottom-left pixel of the decoder's current frame.
    static uint8_t TopRed(const VideoDecoder& d) { return d.Pixels()[0]; }
    static uint8_t BottomRed(const VideoDecoder& d) {
        return d.Pixels()[static_cast<size_t>(d.Height() - 1) * d.Width() * 4];
    }

    static inline testfiles::TempDir* dir_ = nullptr;
    static inline std::string path_;
};

TEST_F(RampVideo, ClipReportsSizeRateLengthAndName) {
    auto clip = VideoClip::Open(path_);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "ramp");
    EXPECT_EQ(clip->Width(), 32);
    EXPECT_EQ(clip->Height(), 32);
    EXPECT_DOUBLE_EQ(clip->FrameRate(), 10.0);
    EXPECT_NEAR(clip->Length(), 1.0, 1e-3);
    EXPECT_EQ(clip->FrameCount(), 10);
    EXPECT_TRUE(VideoClip::Open("file://" + path_));
}

// The frame shown at a time is the last one starting at or before it; its pixels are that frame's
// (the top half's grey tells the frame), rows run from the top, and alpha is opaque.
TEST_F(RampVideo, ShowsTheFrameOfEachTime) {
    auto decoder = VideoDecoder::Open(path_);
    ASSERT_TRUE(decoder);
    EXPECT_FALSE(decoder->HasFrame());
    EXPECT_EQ(decoder->Pixels(), nullptr);
    EXPECT_EQ(decoder->FrameIndex(), -1);

    const struct {
        double time;
        int frame;
        bool changed;
    } steps[] = {{0.0, 0, true},   {0.05, 0, false}, {0.1, 1, true}, {0.35, 3, true},
                 {0.36, 3, false}, {0.95, 9, true},  {5.0, 9, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.time);
        EXPECT_EQ(decoder->ShowAt(s.time), s.changed);
        ASSERT_TRUE(decoder->HasFrame());
        EXPECT_EQ(decoder->FrameIndex(), s.frame);
        EXPECT_NEAR(decoder->FrameTime(), s.frame / 10.0, 1e-6);
        EXPECT_EQ(RampFrameOf(TopRed(*decoder)), s.frame);
        EXPECT_GE(BottomRed(*decoder), 250);
        EXPECT_EQ(decoder->Pixels()[3], 255);
    }
    EXPECT_TRUE(decoder->ReachedEnd());
    EXPECT_EQ(decoder->Width(), 32);
    EXPECT_EQ(decoder->Height(), 32);
}

// Playing forward at a display rate above the clip's decodes every frame once and never seeks;
// going back (a loop or a restart) seeks once and decodes forward again.
TEST_F(RampVideo, DecodesForwardOnlyAndSeeksToGoBack) {
    auto decoder = VideoDecoder::Open(path_);
    ASSERT_TRUE(decoder);
    int changes = 0;
    for (int frame = 0; frame < 60; ++frame) changes += decoder->ShowAt(frame / 60.0) ? 1 : 0;
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(decoder->DecodedFrames(), 10u);
    EXPECT_EQ(decoder->Seeks(), 0u);

    EXPECT_TRUE(decoder->ShowAt(0.0));
    EXPECT_EQ(decoder->FrameIndex(), 0);
    EXPECT_EQ(RampFrameOf(TopRed(*decoder)), 0);
    EXPECT_EQ(decoder->Seeks(), 1u);
    EXPECT_FALSE(decoder->ReachedEnd());

    EXPECT_TRUE(decoder->ShowAt(0.45));
    EXPECT_EQ(decoder->FrameIndex(), 4);
    EXPECT_EQ(RampFrameOf(TopRed(*decoder)), 4);
    EXPECT_EQ(decoder->Seeks(), 1u);
}

// A long jump ahead seeks to the key frame before the target instead of decoding everything up to
// it, and still shows the exact frame.
TEST(VideoDecoder, JumpFarAheadSeeksToTheKeyFrameBefore) {
    testfiles::TempDir dir;
    std::string path = dir.File("long.mp4");
    ASSERT_TRUE(testfiles::MakeRampVideo(path, 5.0, 4));
    auto decoder = VideoDecoder::Open(path);
    ASSERT_TRUE(decoder);
    decoder->ShowAt(0);
    EXPECT_TRUE(decoder->ShowAt(4.25));
    EXPECT_EQ(decoder->FrameIndex(), 42);
    EXPECT_EQ(RampFrameOf(decoder->Pixels()[0], 4), 42);
    EXPECT_EQ(decoder->Seeks(), 1u);
    EXPECT_LT(decoder->DecodedFrames(), 20u);
}

TEST(VideoDecoder, RefusesWhatIsNotALocalVideo) {
    testfiles::TempDir dir;
    std::string text = dir.File("notes.mp4");
    testfiles::WriteBytes(text, {'h', 'e', 'l', 'l', 'o'});
    std::string sound = dir.File("beep.wav");
    testfiles::WriteWav(dir, "beep.wav", {});
    for (const std::string& path :
         {dir.File("missing.mp4"), text, sound, std::string("http://example.com/a.mp4"),
          "concat:" + sound + "|" + sound}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(VideoDecoder::Open(path, &error));
        EXPECT_FALSE(error.empty());
        LogCapture log;
        EXPECT_FALSE(VideoClip::Open(path));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "VideoClip"));
    }
}

// Only the containers the app ships are opened, and only inside the asset folder: a playlist
// (named as one, or disguised as a clip) that names a clip elsewhere is refused with a log line,
// as is a clip outside the folder or a path climbing out of it, while a clip inside still plays.
TEST(VideoDecoder, OpensOnlyShippedContainersInsideTheAssetFolder) {
    const std::filesystem::path outside =
        std::filesystem::temp_directory_path() / ("zanth-outside-" + std::to_string(::getpid()));
    std::filesystem::create_directories(outside);
    const std::string secret = (outside / "secret.mp4").string();
    ASSERT_TRUE(testfiles::MakeRampVideo(secret));
    const std::string playlist =
        "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
        "#EXTINF:1.0,\nfile:" +
        secret + "\n#EXT-X-ENDLIST\n";
    testfiles::TempDir assets;
    const std::string clip = assets.File("clip.mp4");
    ASSERT_TRUE(testfiles::MakeRampVideo(clip));
    for (const char* name : {"story.m3u8", "story.mp4"})
        testfiles::WriteBytes(assets.File(name), {playlist.begin(), playlist.end()});

    const std::string climbing =
        assets.File("../../zanth-outside-" + std::to_string(::getpid()) + "/secret.mp4");
    const struct {
        std::string path;
        const char* reason;
    } refused[] = {
        {assets.File("story.m3u8"), "permitted container"},
        {assets.File("story.mp4"), "permitted container"},
        {secret, "outside the asset folder"},
        {"file://" + secret, "outside the asset folder"},
        {climbing, "outside the asset folder"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.path);
        std::string error;
        EXPECT_FALSE(VideoDecoder::Open(r.path, &error));
        EXPECT_NE(error.find(r.reason), std::string::npos) << error;
        LogCapture log;
        EXPECT_FALSE(VideoClip::Open(r.path));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "VideoClip: cannot open"));
        EXPECT_TRUE(log.Contains(r.reason));
    }
    auto decoder = VideoDecoder::Open(clip);
    ASSERT_TRUE(decoder);
    EXPECT_TRUE(decoder->ShowAt(0.5));
    std::error_code ec;
    std::filesystem::remove_all(outside, ec);
}

// The packaged clips are of the permitted containers and play.
TEST(VideoDecoder, AShippedClipPlays) {
    Resources::SetRoot(ZANTH_SOURCE_DIR "/assets");
    const std::string shipped = (Resources::Root() / "HowToPlay/Regular/0.mp4").string();
    auto clip = VideoClip::Open(shipped);
    ASSERT_TRUE(clip);
    auto decoder = VideoDecoder::Open(shipped);
    ASSERT_TRUE(decoder);
    EXPECT_TRUE(decoder->ShowAt(0));
    EXPECT_TRUE(decoder->HasFrame());
    Resources::SetRoot({});
}

TEST(MediaInput, LocalPathAcceptsPathsAndFileUrlsOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/data/a.mp4", "/data/a.mp4"},
        {"Stories/The Cat/0.mp4", "Stories/The Cat/0.mp4"},
        {"file:///data/a.mp4", "/data/a.mp4"},
        {"./odd:name.mp4", "./odd:name.mp4"},
        {"dir/odd:name.mp4", "dir/odd:name.mp4"},
        {"http://host/a.mp4", ""},
        {"concat:a.mp4|b.mp4", ""},
        {"pipe:0", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MediaInput::LocalPath(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace engine
