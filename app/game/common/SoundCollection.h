#pragma once
// SoundCollection: a list of effect clips that a sound system can play by their names. Authored
// as content (the game scene's collection holds every effect clip of "Sounds/"); a missing clip
// leaves an empty slot that the sound system skips.
#include <memory>
#include <vector>

#include "engine/media/AudioClip.h"

namespace game {

struct SoundCollection {
    std::vector<std::shared_ptr<engine::AudioClip>> Sounds;
};

}  // namespace game
