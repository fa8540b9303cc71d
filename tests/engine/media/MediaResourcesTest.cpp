/*
 * Builds a small asset folder with two sounds and a video, then loads them through Resources by
 * path without extension and by type.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/MediaResources.h"
#include "engine/media/VideoClip.h"
#include "engine/storage/Resources.h"
#include "tests/engine/media/MediaFixtures.h"

namespace engine {
namespace {

TEST(MediaResources, ClipsLoadByResourcePathAndAreNamedAfterTheirFiles) {
    AudioDevice::Close();
    AudioDevice::OpenSilent();
    testfiles::TempDir dir;
    std::filesystem::create_directories(dir.File("Sounds"));
    std::filesystem::create_directories(dir.File("Stories/The Cat"));
    testfiles::WriteWav(dir, "Sounds/Bubble.wav", {22050, 1, 16, 0.25});
    testfiles::WriteWav(dir, "Sounds/Explode.wav", {22050, 1, 16, 0.5});
    ASSERT_TRUE(testfiles::MakeRampVideo(dir.File("Stories/The Cat/0.mp4")));
    // TempDir has set the root to its parent folder; this narrows it to the folder itself, so that
    // "Sounds/Bubble" resolves.
    Resources::SetRoot(dir.File(""));
    RegisterMediaLoaders();

    auto bubble = Resources::Load<AudioClip>("Sounds/Bubble");
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Name(), "Bubble");
    EXPECT_NEAR(bubble->Length(), 0.25, 1e-4);
    auto all = Resources::LoadAll<AudioClip>("Sounds");
    ASSERT_EQ(all.size(), 2u);
    // Relies on LoadAll returning clips in name order, Bubble before Explode, whatever order the
    // file system lists them in.
    EXPECT_EQ(all[1]->Name(), "Explode");

    auto page = Resources::Load<VideoClip>("Stories/The Cat/0");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Name(), "0");
    // The ramp clip runs 1 s at 10 frames a second by default.
    EXPECT_EQ(page->FrameCount(), 10);
    EXPECT_FALSE(Resources::Load<VideoClip>("Stories/The Cat/1"));
    // The path exists, but only as an mp4, so the requested type decides.
    EXPECT_FALSE(Resources::Load<AudioClip>("Stories/The Cat/0")) << "a video is not a sound";

    Resources::SetRoot({});
    AudioDevice::Close();
}

}  // namespace
}  // namespace engine
