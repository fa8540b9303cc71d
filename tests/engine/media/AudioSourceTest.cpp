/*
 * Drives AudioSource through the harness's frame loop and checks it against the device it plays
 * on, once per backend. SetUp opens the backend named by the test parameter and loads a
 * half-second WAV; the tests then set the source's fields, start or stop it, and advance time with
 * h_.Step. Results are read from two sides: the source's own state and, through its voice handle,
 * the static AudioDevice. That device outlives a single test, so it is closed both before and
 * after one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/testing/Harness.h"
#include "tests/engine/media/MediaFixtures.h"

namespace engine {
namespace {

// Audio sources must behave alike on the mixer (SDL's dummy driver in CI) and the silent backend.
class AudioSourceOnBackend : public ::testing::TestWithParam<AudioBackend> {
protected:
    void SetUp() override {
        AudioDevice::Close();
        if (GetParam() == AudioBackend::Silent) {
            AudioDevice::OpenSilent();
        } else if (AudioDevice::Open() != AudioBackend::Mixer) {
            // Skipping in SetUp keeps the test body from running, while TearDown still runs and
            // closes the device.
            GTEST_SKIP() << "no mixer on this machine (not even SDL's dummy driver)";
        }
        // Half a second is 30 frames at 60 a second; the step counts in the tests below rest on
        // that length.
        clip_ = AudioClip::Load(testfiles::WriteWav(dir_, "Half.wav", {22050, 1, 16, 0.5}));
        ASSERT_TRUE(clip_);
    }
    // TearDown runs before the fixture's members are destroyed, so the device closes while the
    // harness and its sources still exist.
    void TearDown() override { AudioDevice::Close(); }

    // The fields are set after AddComponent has returned, so they are in place before the first
    // Step but not during creation. Tests of play-on-creation use a Template instead, whose
    // function fills in the clip.
    AudioSource* MakeSource(bool playOnAwake = false) {
        auto* source = h_.Create("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = playOnAwake;
        source->clip = clip_;
        return source;
    }

    // Declared first and so destroyed last: the folder outlives the harness and the clip loaded
    // from it.
    testfiles::TempDir dir_;
    Harness h_;  // 60 frames a second
    std::shared_ptr<AudioClip> clip_;
};

TEST_P(AudioSourceOnBackend, PlaysForTheClipLengthThenStops) {
    AudioSource* source = MakeSource();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    h_.Step(1);
    EXPECT_TRUE(AudioDevice::IsActive(source->Voice()));
    EXPECT_NEAR(source->Time(), 1 / 60.0, 1e-6);

    h_.Step(28);  // 29 frames: one short of the half second
    EXPECT_TRUE(source->IsPlaying());
    // Kept from before the end, so the check below asks about the voice that played, whatever
    // Voice() returns once the source has stopped.
    VoiceId voice = source->Voice();
    h_.Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_FALSE(AudioDevice::IsActive(voice));

    source->Play();  // plays again from the start
    h_.StepSeconds(0.25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25, 1e-5);
}

TEST_P(AudioSourceOnBackend, LoopingPlaysUntilStopped) {
    AudioSource* source = MakeSource();
    source->loop = true;
    source->Play();
    h_.Step(75);  // one and a quarter seconds: two and a half passes
    EXPECT_TRUE(source->IsPlaying());
    // The playhead wraps at the clip's length: 1.25 s less two passes of 0.5 s leaves 0.25 s.
    EXPECT_NEAR(source->Time(), 0.25, 1e-4);
    EXPECT_TRUE(AudioDevice::IsActive(source->Voice()));

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_EQ(AudioDevice::ActiveVoices(), 0);
}

TEST_P(AudioSourceOnBackend, MuteKeepsPlayingAtVolumeZero) {
    AudioSource* source = MakeSource();
    source->volume = 0.5f;
    source->Play();
    h_.Step(1);
    EXPECT_FLOAT_EQ(AudioDevice::Volume(source->Voice()), 0.5f);

    source->mute = true;
    h_.Step(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(AudioDevice::Volume(source->Voice()), 0.0f);
    // Frames 3 to 28 pass muted. Frame 29 is the unmuted one below, and frame 30 reaches 0.5 s and
    // ends the clip, just as without muting.
    h_.Step(26);
    EXPECT_TRUE(source->IsPlaying()) << "a muted source still ends with its clip, not before";
    source->mute = false;
    h_.Step(1);
    EXPECT_FLOAT_EQ(AudioDevice::Volume(source->Voice()), 0.5f);
    h_.Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

// A sibling's creation hook that mutes the source (background music with music switched off) runs
// after the source's own play-on-creation; the device must never hear it unmuted.
TEST_P(AudioSourceOnBackend, MuteSetDuringCreationAppliesFromTheFirstSample) {
    Template music{"Music", [this](SceneObject& o) {
                       auto* s = o.AddComponent<AudioSource>();
                       s->clip = clip_;
                       s->loop = true;
                   }};
    SceneObject* object = Engine::Instantiate(music);
    auto* source = object->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying()) << "plays on creation by default";
    // Set before any Step, so the device's first look at this source after a frame must already
    // find volume 0.
    source->mute = true;  // what the sibling's creation hook does
    h_.Step(1);
    // Stops the test if no voice was started, as the volume check would then say nothing about
    // muting.
    ASSERT_TRUE(source->Voice().IsValid());
    EXPECT_FLOAT_EQ(AudioDevice::Volume(source->Voice()), 0.0f);
}

TEST_P(AudioSourceOnBackend, PlayOnAwakeFollowsEnableAndDisableStops) {
    AudioSource* quiet = MakeSource(false);
    h_.Step(1);
    EXPECT_FALSE(quiet->IsPlaying());

    Template tmpl{"Effect",
                  [this](SceneObject& o) { o.AddComponent<AudioSource>()->clip = clip_; }};
    SceneObject* object = Engine::Instantiate(tmpl);
    auto* source = object->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    h_.Step(10);
    // Deactivating takes effect within the call: the checks below run without a Step. Activating
    // again starts from 0 rather than from the 10 frames already played.
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioDevice::ActiveVoices(), 0);
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);

    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play without a clip";
}

TEST_P(AudioSourceOnBackend, PauseHoldsThePlayhead) {
    AudioSource* source = MakeSource();
    source->Play();
    h_.Step(12);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Sixty frames are twice the clip's length, so a playhead that kept running would have ended.
    // It stays at 12 / 60 = 0.2 s, and 17 more frames after UnPause make 29, one short of the end.
    h_.Step(60);
    EXPECT_NEAR(source->Time(), 0.2, 1e-5);
    source->UnPause();
    h_.Step(17);
    EXPECT_TRUE(source->IsPlaying());
    h_.Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

// Many overlapping effects each get a voice of their own, beyond the mixer's first channels.
TEST_P(AudioSourceOnBackend, OverlappingSourcesEachSound) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 24; ++i) {
        sources.push_back(MakeSource());
        // Looping rules out a clip's natural end as the reason for a lower voice count.
        sources.back()->loop = true;
        sources.back()->Play();
    }
    h_.Step(1);
    EXPECT_EQ(AudioDevice::ActiveVoices(), 24);
    for (AudioSource* s : sources) EXPECT_TRUE(AudioDevice::IsActive(s->Voice()));
    Engine::Destroy(sources.front()->GetSceneObject());
    // The count is read a frame later, so the check does not need destruction to happen inside
    // Destroy.
    h_.Step(1);
    EXPECT_EQ(AudioDevice::ActiveVoices(), 23);
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceOnBackend,
                         ::testing::Values(AudioBackend::Silent, AudioBackend::Mixer),
                         [](const auto& info) {
                             // The returned name becomes the suffix of the test's name, so it must
                             // be unique and made of plain letters, digits or underscores.
                             return info.param == AudioBackend::Silent ? "Silent" : "Mixer";
                         });

}  // namespace
}  // namespace engine
