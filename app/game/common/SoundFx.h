#pragma once
// SoundFx: one pooled effect player. Play starts a clip on the audio source of its object and
// hands the object back to its pool the clip's length plus 0.1 s later, so a pool of these lets
// any number of effects overlap.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

namespace game {

class SoundFx : public engine::Component {
public:
    // Time an effect player stays out after its clip's end, in seconds.
    static constexpr float ReturnDelay = 0.1f;

    // Plays the clip (nothing for a null clip) and schedules the return to the pool.
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    // Returns this object to the pool named by its PooledObject marker.
    void KillSoundFx();

    [[nodiscard]] engine::AudioSource* Source() const { return audioSource.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
