/*
 * Forwards a sound name to whichever sound system SoundPlayer has bound.
 */
#include "app/game/common/PlaySound.h"

#include "app/game/common/SoundPlayer.h"

namespace game {

void PlaySound::Play(std::string_view soundName) {
    SoundPlayer::PlaySoundFx(soundName);
}

}  // namespace game
