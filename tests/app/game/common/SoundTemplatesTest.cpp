/*
 * Loads the packaged sounds and checks that the templates built from them match the list of effect
 * names and the music clip. The fixture opens the silent audio device and registers the media
 * loaders before a test loads anything, and closes the device afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game/common/BackgroundMusic.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/scenes/SoundTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaResources.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

// Runs on the packaged assets (the test environment points ZANTH_ASSETS at them).
class SoundContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioDevice::OpenSilent();
        engine::RegisterMediaLoaders();
    }
    void TearDown() override { engine::AudioDevice::Close(); }
    engine::Harness h;
};

TEST_F(SoundContent, TheEffectCollectionHoldsOneClipPerEffectName) {
    auto collection = SoundTemplates::LoadEffectCollection();
    ASSERT_EQ(collection->Sounds.size(), SoundTemplates::EffectNames().size());
    std::set<std::string> names;
    for (size_t i = 0; i < collection->Sounds.size(); ++i) {
        const auto& clip = collection->Sounds[i];
        ASSERT_TRUE(clip) << SoundTemplates::EffectNames()[i];
        // Clips come in the order of the name list, so index i must match in both.
        EXPECT_EQ(clip->Name(), SoundTemplates::EffectNames()[i]);
        EXPECT_GT(clip->Length(), 0);
        names.insert(clip->Name());
    }
    // A set keeps one copy of each name, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(names.size(), collection->Sounds.size());

    h.GetEngine().BeginConstruction();
    SoundSystem* system = SoundTemplates::BuildSoundSystem(*h.Create("SoundSystem"), {collection});
    h.GetEngine().EndConstruction();
    // Lookups work as soon as construction ends, with no step in between.
    for (std::string_view name : SoundTemplates::EffectNames())
        EXPECT_TRUE(system->FindClip(name)) << name;
}

TEST_F(SoundContent, TheMusicTemplateLoopsTheMusicClipFromCreation) {
    engine::SceneObject* music =
        engine::Engine::Instantiate(*SoundTemplates::BackgroundMusicTemplate());
    ASSERT_NE(music->GetComponent<BackgroundMusic>(), nullptr);
    auto* source = music->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->Name(), "BackgroundMusic");
    EXPECT_TRUE(source->loop);
    // Read right after creation without a step, so the music must not wait for a later frame to
    // play.
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace game
