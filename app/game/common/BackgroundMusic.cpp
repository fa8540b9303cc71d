#include "app/game/common/BackgroundMusic.h"

#include "app/game/common/SoundSystem.h"
#include "engine/storage/PreferenceStore.h"

namespace game {

void BackgroundMusic::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = GetSceneObject()->AddComponent<engine::AudioSource>();
    auto& prefs = engine::PreferenceStore::Default();
    // A missing key means the player never switched music off.
    if (prefs.HasKey(SoundSystem::MusicEnabledKey) &&
        prefs.GetInt(SoundSystem::MusicEnabledKey) == 0)
        audioSource->mute = true;
}

}  // namespace game
