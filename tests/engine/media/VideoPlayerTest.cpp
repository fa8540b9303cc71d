/*
 * Runs VideoPlayer in a harness scene and checks its state, its events and the pictures it hands
 * over. The suite encodes its clips once; SetUp then gives a new player the ramp clip and
 * subscribes handlers that record frames and count events. Tests call the player's controls and
 * step the engine at 60 frames a second. Because the ramp's grey level encodes the frame number, a
 * picture can be matched to the time that should show it. The first step after Play on an
 * unprepared player only prepares it, so the clock lags the step count by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/media/MediaFixtures.h"

namespace engine {
namespace {

using testfiles::RampFrameOf;

// What the player handed to its target.
struct TargetLog {
    // Grows by one entry for each frameReady event, so a repeated or skipped picture shows up in
    // the list.
    std::vector<int64_t> frames;  // -1 for a clear
    std::vector<uint64_t> serials;
    // Width and topRed describe the last real picture; a clear leaves them as they were.
    int width = 0;
    uint8_t topRed = 0;
};

class VideoPlayerScene : public ::testing::Test {
protected:
    // Encoding starts an outside program, so it is done once for the suite. The two clips differ
    // in width (32 and 16) and length (1 s and 2 s), which lets a test tell which one is playing.
    static void SetUpTestSuite() {
        dir_ = new testfiles::TempDir();
        ASSERT_TRUE(testfiles::MakeRampVideo(dir_->File("ramp.mp4")));
        ASSERT_TRUE(
            testfiles::Ffmpeg("-f lavfi -i color=c=red:s=16x8:r=5:d=2 -c:v libx264 "
                              "-pix_fmt yuv420p \"" +
                              dir_->File("red.mp4") + "\""));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        ramp_ = VideoClip::Open(dir_->File("ramp.mp4"));
        ASSERT_TRUE(ramp_);
        player_ = h_.Create("Screen")->AddComponent<VideoPlayer>();
        // Turned off so that a test decides when preparing and playing begin.
        player_->playOnAwake = false;
        player_->clip = ramp_;
        player_->frameReady.Subscribe([this](const VideoFrame& f) {
            target_.frames.push_back(f.index);
            target_.serials.push_back(f.serial);
            if (!f.IsEmpty()) {
                target_.width = f.width;
                // The pixel is copied out during the event; the frame's pointer is not kept for
                // later.
                target_.topRed = f.pixels[0];
            }
        });
        player_->prepareCompleted.Subscribe([this](VideoPlayer* p) {
            EXPECT_EQ(p, player_);
            ++prepared_;
        });
        player_->loopPointReached.Subscribe([this](VideoPlayer*) { ++loops_; });
    }

    static inline testfiles::TempDir* dir_ = nullptr;
    TargetLog target_;
    int prepared_ = 0;
    int loops_ = 0;
    Harness h_;  // 60 frames a second
    std::shared_ptr<VideoClip> ramp_;
    // A plain pointer to a component of the harness's scene; the fixture does not delete it.
    VideoPlayer* player_ = nullptr;
};

TEST_F(VideoPlayerScene, PrepareCompletesOnTheNextUpdateWithTheFirstFrame) {
    player_->Prepare();
    EXPECT_FALSE(player_->IsPrepared());
    EXPECT_EQ(prepared_, 0) << "never inside the call";
    EXPECT_EQ(player_->Frame(), -1);

    h_.Step(1);
    EXPECT_TRUE(player_->IsPrepared());
    EXPECT_EQ(prepared_, 1);
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_EQ(player_->Frame(), 0);
    EXPECT_EQ(player_->FrameCount(), 10);
    EXPECT_NEAR(player_->Length(), 1.0, 1e-3);
    EXPECT_EQ(target_.frames, (std::vector<int64_t>{0}));
    EXPECT_EQ(target_.width, 32);
    VideoFrame frame = player_->CurrentFrame();
    EXPECT_EQ(frame.width, 32);
    EXPECT_EQ(frame.height, 32);
    // A matching serial shows that CurrentFrame returns the same picture the target was last
    // given.
    EXPECT_EQ(frame.serial, target_.serials.back());

    h_.Step(30);
    EXPECT_EQ(player_->Time(), 0.0) << "prepared, not playing";
    EXPECT_EQ(prepared_, 1);
}

// Every frame of the clip reaches the target once, in order, at the time it is due, and the pixels
// handed over are that frame's.
TEST_F(VideoPlayerScene, FramesFollowTheEngineTime) {
    player_->Play();
    EXPECT_TRUE(player_->IsPlaying());
    h_.Step(1);  // prepared; time starts on the next update
    EXPECT_EQ(player_->Time(), 0.0);
    std::vector<int64_t> seen;
    // 57 steps end at 0.95 s, inside frame 9 (0.9 s to 1.0 s) and short of the loop point.
    for (int i = 0; i < 57; ++i) {
        h_.Step(1);
        SCOPED_TRACE(player_->Time());
        // The small addition guards against rounding: a time summed to just under 0.1 s would
        // otherwise floor to frame 0 instead of 1.
        int64_t expected = static_cast<int64_t>(std::floor(player_->Time() * 10 + 1e-6));
        ASSERT_EQ(player_->Frame(), expected);
        ASSERT_EQ(RampFrameOf(player_->CurrentFrame().pixels[0]), expected);
        ASSERT_EQ(RampFrameOf(target_.topRed), expected);
    }
    EXPECT_EQ(target_.frames, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Sorted allows equal neighbours, so this asks only that serials never go down.
    EXPECT_TRUE(std::is_sorted(target_.serials.begin(), target_.serials.end()));
    EXPECT_EQ(loops_, 0);
}

TEST_F(VideoPlayerScene, WithoutLoopingItStopsOnTheLastFrameAtTheLoopPoint) {
    player_->Play();
    h_.Step(1);
    // 59 frames reach 0.983 s; the next one reaches the clip's full second and raises the event.
    h_.Step(59);
    EXPECT_TRUE(player_->IsPlaying());
    EXPECT_EQ(loops_, 0);
    h_.Step(1);
    EXPECT_EQ(loops_, 1);
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_EQ(player_->Frame(), 9);
    // Staying at the end must not raise the event again.
    h_.Step(30);
    EXPECT_EQ(loops_, 1);
    EXPECT_EQ(player_->Frame(), 9);

    player_->Play();  // from the end: starts over
    // Frame 0 is back before any Step, since the player is still prepared. No step is spent on
    // preparing either, so 15 steps give 0.25 s and frame 2.
    EXPECT_EQ(player_->Frame(), 0);
    h_.Step(15);
    EXPECT_TRUE(player_->IsPlaying());
    EXPECT_EQ(player_->Frame(), 2);
    EXPECT_EQ(prepared_, 1) << "the file stays open";
}

TEST_F(VideoPlayerScene, LoopingGoesOnFromTheStartAtEveryLoopPoint) {
    player_->isLooping = true;
    player_->Play();
    h_.Step(1);
    h_.Step(150);  // two and a half passes
    // 150 frames are 2.5 s: the loop point passes at 1 s and 2 s, and the half second left over
    // lies in frame 5.
    EXPECT_EQ(loops_, 2);
    EXPECT_TRUE(player_->IsPlaying());
    EXPECT_NEAR(player_->Time(), 0.5, 1e-4);
    EXPECT_EQ(player_->Frame(), 5);
    EXPECT_EQ(RampFrameOf(target_.topRed), 5);
}

TEST_F(VideoPlayerScene, SpeedTimeScaleAndPauseGovernTheClock) {
    player_->playbackSpeed = 0.5f;
    player_->Play();
    h_.Step(1);
    // 60 frames at half speed move the clock 0.5 s.
    h_.Step(60);
    EXPECT_NEAR(player_->Time(), 0.5, 1e-4);

    Time::SetTimeScale(0);
    h_.Step(30);
    EXPECT_NEAR(player_->Time(), 0.5, 1e-4) << "video runs on scaled time";
    // Restored first, so that in the next part only Pause can be what holds the clock.
    Time::SetTimeScale(1);

    player_->Pause();
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_TRUE(player_->IsPaused());
    h_.Step(30);
    EXPECT_NEAR(player_->Time(), 0.5, 1e-4);
    EXPECT_EQ(player_->Frame(), 5);
    player_->playbackSpeed = 1;
    player_->Play();
    // Resuming needs no preparing step, so all 13 frames count.
    h_.Step(13);
    EXPECT_NEAR(player_->Time(), 0.5 + 13 / 60.0, 1e-4);
}

TEST_F(VideoPlayerScene, StopReleasesRewindsAndClearsTheTarget) {
    player_->Play();
    // One step prepares and 19 play, so the player is well past its first frame when stopped.
    h_.Step(20);
    player_->Stop();
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_FALSE(player_->IsPrepared());
    EXPECT_EQ(player_->Time(), 0.0);
    EXPECT_EQ(player_->Frame(), -1);
    EXPECT_TRUE(player_->CurrentFrame().IsEmpty());
    EXPECT_EQ(target_.frames.back(), -1) << "the target was told to show nothing";

    player_->Play();
    h_.Step(1);
    // Stop gave up the prepared clip, so Play prepares a second time; after merely reaching the
    // end the count stays at 1.
    EXPECT_EQ(prepared_, 2);
    EXPECT_EQ(player_->Frame(), 0);
}

// The texture holds the picture the right way up: its row 0 is the bottom (white), its top row the
// brightening half.
TEST_F(VideoPlayerScene, TargetTextureTakesEveryPictureAndEmptiesWhenStopped) {
    // Starts at 1x1, so the 32x32 found below shows that the player resized it.
    auto texture = std::make_shared<Texture2D>(1, 1);
    player_->targetTexture = texture;
    player_->Play();
    h_.Step(1 + 24);  // prepared, then 0.4 s
    ASSERT_EQ(texture->Width(), 32);
    ASSERT_EQ(texture->Height(), 32);
    // Row 31 is the top here, while a VideoFrame's pixels begin with the top row, so the rows are
    // flipped on the way to the texture. Frame 4 is due at 0.4 s.
    EXPECT_EQ(RampFrameOf(texture->Pixels().At(0, 31).r), 4);
    EXPECT_GE(texture->Pixels().At(0, 0).r, 250);
    h_.Step(6);
    // Row 20 lies in the upper half (16 to 31), away from the edge row checked before.
    EXPECT_EQ(RampFrameOf(texture->Pixels().At(5, 20).r), 5);

    player_->Stop();
    EXPECT_EQ(texture->Width(), 0) << "nothing to show";
}

// The sign-video panel's switch: stop, new clip (or none), play.
TEST_F(VideoPlayerScene, SwitchingClipsPlaysTheNewOneAndNoClipShowsNothing) {
    player_->Play();
    h_.Step(10);
    auto red = VideoClip::Open(dir_->File("red.mp4"));
    ASSERT_TRUE(red);
    player_->Stop();
    player_->clip = red;
    player_->Play();
    // One step prepares the red clip and one plays it.
    h_.Step(2);
    EXPECT_EQ(target_.width, 16);
    EXPECT_GE(player_->CurrentFrame().pixels[0], 240);
    EXPECT_NEAR(player_->Length(), 2.0, 1e-3);

    // Assigning a clip while playing also switches: the new clip plays from its start.
    player_->clip = ramp_;
    // Two steps are at most 0.033 s, short of the 0.1 s where frame 1 begins, so frame 0 shows
    // that the old clip's time was not carried over.
    h_.Step(2);
    EXPECT_TRUE(player_->IsPlaying());
    EXPECT_EQ(target_.width, 32);
    EXPECT_EQ(player_->Frame(), 0);

    player_->Stop();
    player_->clip = nullptr;
    player_->Play();
    h_.Step(5);
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_EQ(player_->Frame(), -1);
    EXPECT_TRUE(player_->CurrentFrame().IsEmpty());
}

TEST_F(VideoPlayerScene, UrlSourcePlaysLocalFilesOnly) {
    player_->source = VideoSource::Url;
    player_->url = "file://" + dir_->File("ramp.mp4");
    player_->Play();
    // One step to prepare and 30 to play give 0.5 s, which is frame 5.
    h_.Step(31);
    EXPECT_EQ(player_->Frame(), 5);

    for (std::string url : {dir_->File("missing.mp4"), std::string("http://example.com/v.mp4")}) {
        SCOPED_TRACE(url);
        player_->Stop();
        player_->url = url;
        // Cleared for each address, so the warning found below belongs to this one.
        h_.Logs().Clear();
        player_->Play();
        h_.Step(2);
        EXPECT_FALSE(player_->IsPlaying());
        EXPECT_FALSE(player_->IsPrepared());
        EXPECT_TRUE(h_.Logs().Contains(LogLevel::Warning, "VideoPlayer"));
    }
}

TEST_F(VideoPlayerScene, PlayOnAwakeAndDeactivation) {
    // Leaves playOnAwake at its default, unlike the fixture's player, so instantiating is enough
    // to start playback.
    Template tmpl{"Card", [this](SceneObject& o) { o.AddComponent<VideoPlayer>()->clip = ramp_; }};
    SceneObject* card = Engine::Instantiate(tmpl);
    auto* vp = card->GetComponent<VideoPlayer>();
    EXPECT_TRUE(vp->IsPlaying());
    h_.Step(20);
    EXPECT_GT(vp->Frame(), 0);
    // Deactivating both stops and releases the clip at once, with no Step before the checks.
    card->SetActive(false);
    EXPECT_FALSE(vp->IsPlaying());
    EXPECT_FALSE(vp->IsPrepared());
    Engine::Destroy(card);
    // Runs a frame after Destroy while the scene still exists; vp is not used from here on.
    h_.Step(1);
}

}  // namespace
}  // namespace engine
