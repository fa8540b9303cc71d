/*
 * Each change computes a new count and writes it at once; starting or stopping the countdown is
 * left to the caller.
 */
#include "app/game/configuration/LivesSystem.h"

#include <algorithm>

#include "engine/storage/PreferenceStore.h"

namespace game {

int LivesSystem::NumLives() {
    return engine::PreferenceStore::Default().GetInt(NumLivesKey, 0);
}

void LivesSystem::AddLife(const GameConfiguration& gameConfig) const {
    // The cap also pulls down a count above the limit: 7 with MaxLives 5 becomes 5.
    engine::PreferenceStore::Default().SetInt(NumLivesKey,
                                              std::min(NumLives() + 1, gameConfig.MaxLives));
}

void LivesSystem::RemoveLife(const GameConfiguration& gameConfig) const {
    engine::PreferenceStore::Default().SetInt(NumLivesKey, std::max(NumLives() - 1, 0));
}

void LivesSystem::Refill(const GameConfiguration& gameConfig) const {
    engine::PreferenceStore::Default().SetInt(NumLivesKey, gameConfig.MaxLives);
}

}  // namespace game
