/*
 * Checks how effects and music follow the stored sound and music switches, how effect players
 * leave and rejoin their pool, and how the static sound facade finds and loses its sound system.
 * The fixture supplies silent clips of known length, so the tests can count the frames until a
 * player returns. A sound system needs one step after it is built to fill its pool, and the facade
 * needs Initialize once a system exists. Switches are read back from the stored preferences, which
 * shows what was really written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/common/BackgroundMusic.h"
#include "app/game/common/PlaySound.h"
#include "app/game/common/SoundFx.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/scenes/SoundTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::SceneObject;

constexpr const char* SoundKey = SoundSystem::SoundEnabledKey;
constexpr const char* MusicKey = SoundSystem::MusicEnabledKey;

// A sound system with two silent clips ("Bubble" lasts 0.205 s, "Explode" 0.5 s) and an empty
// slot, on the silent audio backend.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioDevice::OpenSilent();
        // The empty slot sits between the two clips, so finding "Explode" by name means getting
        // past a null entry.
        collection->Sounds = {AudioClip::CreateSilent("Bubble", 0.205), nullptr,
                              AudioClip::CreateSilent("Explode", 0.5)};
    }
    void TearDown() override { engine::AudioDevice::Close(); }

    // The default pool of one player makes both reuse and growth visible: a second player can only
    // come from the pool growing.
    SoundSystem* MakeSoundSystem(int poolSize = 1) {
        h.GetEngine().BeginConstruction();
        SceneObject* object = h.Create("SoundSystem");
        SoundSystem* system = SoundTemplates::BuildSoundSystem(*object, {collection}, poolSize);
        h.GetEngine().EndConstruction();
        h.Step();  // the pool fills when the system starts
        return system;
    }
    static engine::AudioSource* MakeMusic() {
        auto tmpl = engine::MakeTemplate("Music", [](SceneObject& object) {
            auto* source = object.AddComponent<engine::AudioSource>();
            // The clip and loop flag are set before the music component is added, so the source is
            // complete when that component is created.
            source->clip = AudioClip::CreateSilent("BackgroundMusic", 2);
            source->loop = true;
            object.AddComponent<BackgroundMusic>();
        });
        return engine::Engine::Instantiate(*tmpl)->GetComponent<engine::AudioSource>();
    }
    // The effect players out of the pool (active), with the clips they play.
    [[nodiscard]] static std::vector<SoundFx*> ActivePlayers(const SoundSystem* system) {
        // A player that is back in the pool is inactive, and passing false leaves inactive objects
        // out.
        return system->GetComponentsInChildren<SoundFx>(false);
    }
    [[nodiscard]] std::optional<int> Stored(const char* key) {
        // Keeps a missing key apart from a stored 0, which the switches treat differently. The
        // fallback below is a number that no case stores.
        if (!h.Prefs().HasKey(key)) return std::nullopt;
        return h.Prefs().GetInt(key, -99);
    }

    engine::Harness h;
    std::shared_ptr<SoundCollection> collection = std::make_shared<SoundCollection>();
};

TEST_F(SoundTest, CreationWritesMissingSwitchesAsOnAndKeepsStoredOnes) {
    struct Case {
        std::optional<int> sound, music;
        int soundAfter, musicAfter;
    };
    for (const Case& c : {Case{std::nullopt, std::nullopt, 1, 1}, Case{0, std::nullopt, 0, 1},
                          Case{std::nullopt, 0, 1, 0}, Case{1, 0, 1, 0}}) {
        // Each case begins with empty preferences and ends by destroying its system, so neither
        // stored values nor an older system carry over.
        h.Prefs().DeleteAll();
        if (c.sound) h.Prefs().SetInt(SoundKey, *c.sound);
        if (c.music) h.Prefs().SetInt(MusicKey, *c.music);
        SoundSystem* system = MakeSoundSystem();
        EXPECT_EQ(Stored(SoundKey), c.soundAfter);
        EXPECT_EQ(Stored(MusicKey), c.musicAfter);
        engine::Destroy(system->GetSceneObject());
    }
}

TEST_F(SoundTest, AnEffectPlaysOnlyWhileSoundEnabledReadsExactlyOne) {
    SoundSystem* system = MakeSoundSystem();
    struct Case {
        std::optional<int> stored;
        bool plays;
    };
    // Only 1 means on: 2, -1 and a missing key all count as off. The cases change the key behind
    // the system's back, so it must be read at each play and not remembered.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false},
                          Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        if (c.stored)
            h.Prefs().SetInt(SoundKey, *c.stored);
        else
            h.Prefs().DeleteKey(SoundKey);
        system->PlaySoundFx("Bubble");
        std::vector<SoundFx*> players = ActivePlayers(system);
        ASSERT_EQ(players.size(), c.plays ? 1u : 0u);
        if (c.plays) {
            EXPECT_TRUE(players[0]->Source()->IsPlaying());
            EXPECT_EQ(players[0]->Source()->clip->Name(), "Bubble");
        }
        // A "Bubble" player is out for 0.305 s, so 0.5 s empties the field before the next case
        // counts players.
        h.StepSeconds(0.5);  // every player is back
    }

    // Names without a clip play nothing.
    h.Prefs().SetInt(SoundKey, 1);
    // With the switch on again, silence here comes from the name and not from the setting.
    system->PlaySoundFx("Nope");
    system->PlaySoundFx("");
    EXPECT_TRUE(ActivePlayers(system).empty());
}

TEST_F(SoundTest, AnEffectPlayerGoesBackToItsPoolTheClipLengthPlusATenthLater) {
    SoundSystem* system = MakeSoundSystem();
    system->PlaySoundFx("Bubble");  // 0.205 s + 0.1 s = 18.3 frames
    ASSERT_EQ(ActivePlayers(system).size(), 1u);
    SoundFx* player = ActivePlayers(system)[0];
    // 18 frames are 0.3 s, just short of 0.305 s, so the player is still out. The 19th frame
    // passes that time and sends it back.
    h.Step(18);
    EXPECT_TRUE(player->GetSceneObject()->ActiveSelf());
    h.Step(1);
    EXPECT_FALSE(player->GetSceneObject()->ActiveSelf());

    system->PlaySoundFx("Explode");  // the returned player is used again
    ASSERT_EQ(ActivePlayers(system).size(), 1u);
    // The same pointer as before shows that the player was reused and no second one made.
    EXPECT_EQ(ActivePlayers(system)[0], player);
}

TEST_F(SoundTest, TwoEffectsInOneFramePlayTogetherOnTwoPoolObjects) {
    SoundSystem* system = MakeSoundSystem(1);
    system->PlaySoundFx("Bubble");
    // The only pooled player is already out, so the pool must grow here instead of cutting off the
    // first effect.
    system->PlaySoundFx("Explode");
    std::vector<SoundFx*> players = ActivePlayers(system);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_NE(players[0], players[1]);
    h.Step();
    for (SoundFx* player : players) EXPECT_TRUE(player->Source()->IsPlaying());
}

TEST_F(SoundTest, MusicMutesAtCreationOnlyWhenStoredOff) {
    struct Case {
        std::optional<int> stored;
        bool muted;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{0, true}, Case{1, false}}) {
        // The music reads its switch once it is created, so the stored value has to be in place
        // before MakeMusic. A missing key leaves the music audible.
        h.Prefs().DeleteAll();
        if (c.stored) h.Prefs().SetInt(MusicKey, *c.stored);
        engine::AudioSource* music = MakeMusic();
        EXPECT_EQ(music->mute, c.muted);
        EXPECT_EQ(Stored(MusicKey), c.stored);  // the music never writes the switch
        engine::Destroy(music->GetSceneObject());
    }
}

TEST_F(SoundTest, SwitchingMusicWritesTheKeyAndMutesTheMusicAtOnce) {
    h.Prefs().SetInt(MusicKey, 0);
    engine::AudioSource* music = MakeMusic();
    MakeSoundSystem();
    // Binds the facade to the system just made; the switch calls below go through that binding.
    SoundPlayer::Initialize();
    ASSERT_TRUE(music->mute);

    SoundPlayer::SetMusicEnabled(true);
    // No step lies between the switch and the check, so a source that already exists must change
    // at once.
    EXPECT_FALSE(music->mute);
    EXPECT_EQ(Stored(MusicKey), 1);
    SoundPlayer::SetMusicEnabled(false);
    EXPECT_TRUE(music->mute);
    EXPECT_EQ(Stored(MusicKey), 0);
}

TEST_F(SoundTest, SwitchingSoundOffLeavesPlayingEffectsToTheirEnd) {
    SoundSystem* system = MakeSoundSystem();
    SoundPlayer::Initialize();
    system->GetSceneObject()->AddComponent<PlaySound>()->Play("Explode");
    ASSERT_EQ(ActivePlayers(system).size(), 1u);
    SoundPlayer::SetSoundEnabled(false);
    EXPECT_EQ(Stored(SoundKey), 0);
    SoundPlayer::PlaySoundFx("Bubble");
    // A wrongly accepted "Bubble" would stay out until 0.305 s, so it would still show as a second
    // player at 0.3 s. "Explode" lasts 0.5 s and must still be playing.
    h.StepSeconds(0.3);
    ASSERT_EQ(ActivePlayers(system).size(), 1u);
    EXPECT_TRUE(ActivePlayers(system)[0]->Source()->IsPlaying());
    EXPECT_EQ(ActivePlayers(system)[0]->Source()->clip->Name(), "Explode");
}

TEST_F(SoundTest, InitializeBindsTheFirstSoundSystemAndDescribesIt) {
    // Keeps just the lines that mention the facade, so other log output cannot upset the
    // comparison.
    auto messages = [this] {
        std::vector<std::string> lines;
        for (const auto& e : h.Logs().Entries())
            if (e.message.find("SoundPlayer") != std::string::npos) lines.push_back(e.message);
        return lines;
    };
    SoundPlayer::Initialize();
    EXPECT_EQ(SoundPlayer::Bound(), nullptr);
    // With no system to bind, the description after the colon is empty and the binding stays null.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Initializing SoundPlayer", "SoundPlayer: "}));

    // Clears the lines of the first Initialize, so the second list holds only what the second call
    // logs.
    h.Logs().Clear();
    SoundSystem* system = MakeSoundSystem();
    SoundPlayer::Initialize();
    EXPECT_EQ(SoundPlayer::Bound(), system);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Initializing SoundPlayer",
                                        "SoundPlayer: SoundSystem (game::SoundSystem)"}));
}

// The facade holds a handle: a sound system gone with its scene leaves every call a no-op.
TEST_F(SoundTest, TheFacadeDoesNothingOnceItsSoundSystemIsGone) {
    h.RegisterScene("Game", [this](engine::Scene& scene) {
        SoundTemplates::BuildSoundSystem(*scene.CreateObject("SoundSystem"), {collection}, 1);
    });
    h.RegisterScene("Empty", [](engine::Scene&) {});
    h.LoadScene("Game");
    h.Step();
    SoundPlayer::Initialize();
    ASSERT_NE(SoundPlayer::Bound(), nullptr);

    h.LoadScene("Empty");
    EXPECT_EQ(SoundPlayer::Bound(), nullptr);
    SoundPlayer::PlaySoundFx("Bubble");
    SoundPlayer::SetSoundEnabled(false);
    SoundPlayer::SetMusicEnabled(false);
    h.Step();
    // The system wrote both switches as 1 when it was created. They still read 1, so the two calls
    // that tried to turn them off wrote nothing.
    EXPECT_EQ(Stored(SoundKey), 1);
    EXPECT_EQ(Stored(MusicKey), 1);
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<SoundFx>(true).empty());
}

}  // namespace
}  // namespace game
