/*
 * Checks the name and length AudioClip takes from sound files, and its handling of unreadable
 * ones, on the silent and the mixer backend. The fixture closes and reopens AudioDevice around
 * every test, because the open device is shared state that affects how clips load. Sound files are
 * made afresh in a temporary directory.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "tests/engine/media/MediaFixtures.h"

namespace engine {
namespace {

using testfiles::WavFormat;

// The fourth value is the length in seconds, which the loaded clip has to report.
const WavFormat kFormats[] = {
    {22050, 1, 16, 0.5},
    {8000, 2, 8, 1.25},
    {48000, 2, 16, 0.1, true},
};

class AudioClipOnBackend : public ::testing::TestWithParam<AudioBackend> {
protected:
    void SetUp() override {
        // A device may still be open from earlier, since loading a clip opens one by itself.
        AudioDevice::Close();
        if (GetParam() == AudioBackend::Silent) {
            AudioDevice::OpenSilent();
        } else if (AudioDevice::Open() != AudioBackend::Mixer) {
            // Skipping returns from SetUp and the test body does not run, but TearDown still
            // closes whatever Open left.
            GTEST_SKIP() << "no mixer on this machine (not even SDL's dummy driver)";
        }
    }
    void TearDown() override { AudioDevice::Close(); }
    testfiles::TempDir dir_;
};

// The mixer measures the decoded, resampled sound; the silent backend reads the header. Both must
// agree with the file for every format.
TEST_P(AudioClipOnBackend, LengthAndNameFollowTheFile) {
    int i = 0;
    for (const auto& format : kFormats) {
        SCOPED_TRACE(i);
        // i moves on here, so the name check below has to use i - 1.
        std::string path = testfiles::WriteWav(dir_, "Tone" + std::to_string(i++) + ".wav", format);
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), "Tone" + std::to_string(i - 1));
        EXPECT_NEAR(clip->Length(), format.seconds, 2e-3);
        // Only the mixer holds decoded sound; a silent clip has a length but no chunk.
        EXPECT_EQ(clip->Chunk() != nullptr, GetParam() == AudioBackend::Mixer);
    }
}

TEST_P(AudioClipOnBackend, OggLengthIsRead) {
    std::string path = dir_.File("Music.ogg");
    // Needs an ffmpeg with libvorbis on the machine; without it the test fails here instead of at
    // the load.
    ASSERT_TRUE(testfiles::Ffmpeg("-f lavfi -i sine=frequency=440:duration=0.6 -c:a libvorbis \"" +
                                  path + "\""));
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Music");
    EXPECT_NEAR(clip->Length(), 0.6, 0.01);
}

TEST_P(AudioClipOnBackend, UnreadableFileGivesNullAndAWarning) {
    std::string garbage = dir_.File("noise.wav");
    // The name ends in .wav but the bytes are plain text, so the content has to be what is
    // rejected.
    testfiles::WriteBytes(garbage, {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'});
    for (const std::string& path : {dir_.File("missing.wav"), garbage}) {
        SCOPED_TRACE(path);
        // A new capture for each path keeps the first file's warning from counting for the second.
        LogCapture log;
        EXPECT_FALSE(AudioClip::Load(path));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, path));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioClipOnBackend,
                         ::testing::Values(AudioBackend::Silent, AudioBackend::Mixer),
                         [](const auto& info) {
                             return info.param == AudioBackend::Silent ? "Silent" : "Mixer";
                         });

TEST(AudioClip, LoadOpensTheDeviceAndSilentClipsKeepTheirLength) {
    AudioDevice::Close();
    testfiles::TempDir dir;
    auto clip = AudioClip::Load(testfiles::WriteWav(dir, "a.wav", {}));
    // The device was closed above, so it is Load that opened it.
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_TRUE(clip);

    auto silent = AudioClip::CreateSilent("Pause", 1.5);
    EXPECT_EQ(silent->Name(), "Pause");
    EXPECT_DOUBLE_EQ(silent->Length(), 1.5);
    // A negative length is raised to 0 instead of being kept.
    EXPECT_DOUBLE_EQ(AudioClip::CreateSilent("Bad", -2)->Length(), 0.0);
    AudioDevice::Close();
}

}  // namespace
}  // namespace engine
