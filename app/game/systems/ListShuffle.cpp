/*
 * Owns the single random generator that Shuffle draws from and Seed resets.
 */
#include "app/game/systems/ListShuffle.h"

#include <chrono>

namespace game {

std::mt19937& ListShuffle::Rng() {
    static std::mt19937 rng(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return rng;
}

}  // namespace game
