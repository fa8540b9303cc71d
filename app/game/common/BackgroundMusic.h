#pragma once
// BackgroundMusic: marks the object whose audio source plays the music loop. Its template sets
// the clip and playback; at creation it mutes the source when "music_enabled" is stored as 0 (a
// missing key counts as on). SoundSystem::SetMusicEnabled finds it to mute or unmute it later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"

namespace game {

class BackgroundMusic : public engine::Component {
public:
    [[nodiscard]] engine::AudioSource* Source() const { return audioSource.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
