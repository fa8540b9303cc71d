/*
 * Reads and writes the balance straight in the preference store, so instances hold no copy that
 * could go stale.
 */
#include "app/game/configuration/CoinsSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/storage/PreferenceStore.h"

namespace game {

int CoinsSystem::NumCoins() {
    return engine::PreferenceStore::Default().GetInt(NumCoinsKey, 0);
}

int CoinsSystem::EnsureBalance() const {
    auto& prefs = engine::PreferenceStore::Default();
    if (!prefs.HasKey(NumCoinsKey)) prefs.SetInt(NumCoinsKey, Config().InitialCoins);
    return prefs.GetInt(NumCoinsKey, 0);
}

void CoinsSystem::SpendCoins(int amount) const {
    // Computed in 64 bits so the subtraction cannot overflow before the clamp. A balance of 30
    // less 50 gives -20, stored as 0.
    const std::int64_t left = std::int64_t{EnsureBalance()} - amount;
    const auto clamped = std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max());
    engine::PreferenceStore::Default().SetInt(NumCoinsKey, static_cast<int>(clamped));
}

const GameConfiguration& CoinsSystem::Config() const {
    if (!GameConfig) return *GameConfiguration::Shared();
    return *GameConfig;
}

}  // namespace game
