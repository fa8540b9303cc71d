/*
 * Plays a clip on the object's own audio source, adding one if needed, and uses a delayed call to
 * return the object to its pool.
 */
#include "app/game/common/SoundFx.h"

#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"

namespace game {

void SoundFx::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) {
        audioSource = GetSceneObject()->AddComponent<engine::AudioSource>();
        audioSource->playOnAwake = false;
    }
}

void SoundFx::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !audioSource) return;
    audioSource->clip = clip;
    audioSource->Play();
    // A 1.5 s clip returns its player after 1.6 s.
    Invoke([this] { KillSoundFx(); }, static_cast<float>(clip->Length()) + ReturnDelay);
}

void SoundFx::KillSoundFx() {
    auto* pooled = GetComponent<PooledObject>();
    // Without a marker or pool, the object stays where it is.
    if (pooled && pooled->Pool) pooled->Pool->ReturnObject(GetSceneObject());
}

}  // namespace game
