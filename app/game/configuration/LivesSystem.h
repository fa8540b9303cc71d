#pragma once
// LivesSystem: the three changes of the player's lives ("num_lives" in the preference store,
// 0 when missing). Lives never go below 0 nor above the configuration's MaxLives.
#include "app/game/gameplay/GameConfiguration.h"

namespace game {

class LivesSystem {
public:
    static constexpr const char* NumLivesKey = "num_lives";

    // The lives held (0 when missing).
    [[nodiscard]] static int NumLives();

    // One more life, at most MaxLives.
    void AddLife(const GameConfiguration& gameConfig) const;
    // One life fewer, at least 0.
    void RemoveLife(const GameConfiguration& gameConfig) const;
    // Lives back to MaxLives.
    void Refill(const GameConfiguration& gameConfig) const;
};

}  // namespace game
