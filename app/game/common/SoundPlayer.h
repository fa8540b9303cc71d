#pragma once
// SoundPlayer: the process-wide facade through which game code plays effects and flips the sound
// and music switches without holding a sound system. Every screen rebinds it to the sound system
// of the scenes just loaded (Initialize). It holds only a handle: once that sound system is
// destroyed with its scene, or before any binding, every call does nothing until the next
// Initialize finds another.
#include <string_view>

#include "engine/core/Ref.h"

namespace game {

class SoundSystem;

class SoundPlayer {
public:
    SoundPlayer() = delete;

    // Binds the facade to the first sound system found among the loaded scenes (or to none),
    // logging "Initializing SoundPlayer" and then "SoundPlayer: " with the found component's
    // description (empty when none was found).
    static void Initialize();

    static void PlaySoundFx(std::string_view soundName);
    static void SetSoundEnabled(bool soundEnabled);
    static void SetMusicEnabled(bool musicEnabled);

    // The bound sound system while it lives; null otherwise.
    [[nodiscard]] static SoundSystem* Bound();

private:
    static engine::Ref<SoundSystem> soundSystem;
};

}  // namespace game
