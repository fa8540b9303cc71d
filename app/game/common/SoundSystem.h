#pragma once
// SoundSystem: plays short effects by clip name through a pool of effect players, and keeps the
// two persisted switches "sound_enabled" and "music_enabled" (1 on, 0 off; both written as 1 at
// creation when missing). An effect plays only while "sound_enabled" reads exactly 1; switching
// sound off leaves effects already playing to their end. Switching music mutes or unmutes the
// background music at once. Lives and dies with its scene; game code reaches it through
// SoundPlayer.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/game/common/SoundCollection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace game {

class ObjectPool;

class SoundSystem : public engine::Component {
public:
    static constexpr const char* SoundEnabledKey = "sound_enabled";
    static constexpr const char* MusicEnabledKey = "music_enabled";

    // The clips that can be played by name; set by the scene before creation.
    std::vector<std::shared_ptr<SoundCollection>> Collections;

    // Plays the clip of that name; an unknown name or an empty slot plays nothing.
    void PlaySoundFx(std::string_view soundName);
    // Plays a clip on a pooled effect player when sound is on and the clip exists.
    void PlaySoundFx(const std::shared_ptr<engine::AudioClip>& clip);
    void SetSoundEnabled(bool soundEnabled);
    void SetMusicEnabled(bool musicEnabled);

    // The clip registered under a name, or null.
    [[nodiscard]] std::shared_ptr<engine::AudioClip> FindClip(std::string_view soundName) const;
    [[nodiscard]] ObjectPool* SoundFxPool() const { return soundFxPool.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    engine::Ref<ObjectPool> soundFxPool;
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>, NameHash, std::equal_to<>>
        nameToSound;
};

}  // namespace game
