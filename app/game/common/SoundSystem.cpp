/*
 * Builds a name-to-clip table and default switches in Awake, then prepares the pool in Start.
 * Playing by name looks up the clip and passes it to the overload that checks the switch and
 * borrows a player from the pool; SoundFx hands that player back later. The switches live in the
 * preference store, not in this object.
 */
#include "app/game/common/SoundSystem.h"

#include "app/game/common/BackgroundMusic.h"
#include "app/game/common/SoundFx.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"

namespace game {

void SoundSystem::Awake() {
    auto& prefs = engine::PreferenceStore::Default();
    // Written only when missing, so a stored 0 survives. PlaySoundFx reads a missing key as 0,
    // which would leave effects silent.
    if (!prefs.HasKey(SoundEnabledKey)) prefs.SetInt(SoundEnabledKey, 1);
    if (!prefs.HasKey(MusicEnabledKey)) prefs.SetInt(MusicEnabledKey, 1);

    soundFxPool = GetComponent<ObjectPool>();

    // The first clip of a name wins, so a later collection cannot silently replace an effect.
    for (const auto& collection : Collections) {
        if (!collection) continue;
        for (const auto& clip : collection->Sounds)
            if (clip) nameToSound.try_emplace(clip->Name(), clip);
    }
}

void SoundSystem::Start() {
    if (soundFxPool) soundFxPool->Initialize();
}

std::shared_ptr<engine::AudioClip> SoundSystem::FindClip(std::string_view soundName) const {
    // NameHash and std::equal_to<> are both transparent, so the lookup needs no temporary
    // std::string.
    auto it = nameToSound.find(soundName);
    return it == nameToSound.end() ? nullptr : it->second;
}

void SoundSystem::PlaySoundFx(std::string_view soundName) {
    if (auto clip = FindClip(soundName)) PlaySoundFx(clip);
}

void SoundSystem::PlaySoundFx(const std::shared_ptr<engine::AudioClip>& clip) {
    // Read on every call, so a switch change affects the next effect without any notification.
    if (engine::PreferenceStore::Default().GetInt(SoundEnabledKey, 0) != 1 || !clip) return;
    if (!soundFxPool) return;
    engine::SceneObject* player = soundFxPool->GetObject();
    if (!player) return;
    if (auto* fx = player->GetComponent<SoundFx>())
        fx->Play(clip);
    else
        soundFxPool->ReturnObject(player);  // a template without a player: do not leak it
}

void SoundSystem::SetSoundEnabled(bool soundEnabled) {
    engine::PreferenceStore::Default().SetInt(SoundEnabledKey, soundEnabled ? 1 : 0);
}

void SoundSystem::SetMusicEnabled(bool musicEnabled) {
    engine::PreferenceStore::Default().SetInt(MusicEnabledKey, musicEnabled ? 1 : 0);
    // The preference is stored even when no music object or source is found.
    if (auto* music = engine::Engine::FindObjectOfType<BackgroundMusic>())
        if (engine::AudioSource* source = music->Source()) source->mute = !musicEnabled;
}

}  // namespace game
