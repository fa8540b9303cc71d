#pragma once
// TweenManager: the tween system of one engine. It is made on first use and runs in the engine's
// tween phase (after routines, before LateUpdate), advancing every top-level tween and sequence
// by the game time (or, for unscaled ones, the real time) passed since its last update. It lives
// as long as its engine; a new engine gets a new one. Tweens made or killed inside a tween callback
// are queued: a tween made during the update first moves on the next frame, losing no time.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    // The current engine's tween system, made and hooked into its frame on first use.
    static TweenManager& Current();

    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // Kills every top-level tween and sequence (with complete: jumps each to its end first).
    // Returns how many were killed.
    int KillAll(bool complete = false);
    // Kills the top-level tweens and sequences whose target is `target`, or a component of the
    // scene object `target`. Returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    // Top-level tweens and sequences that have not ended (those inside sequences are not counted).
    [[nodiscard]] size_t ActiveCount() const;

    // Adds a new tween; Tween::Create and Sequence::Create call it.
    void Add(TweenPtr tween);
    // Advances every tween once; the engine's tween phase calls it.
    void Update(double scaledTime, double unscaledTime);

private:
    TweenManager() = default;
    // Drops ended and nested tweens and takes in those added during the update.
    void Sweep();
    [[nodiscard]] std::vector<TweenPtr> Snapshot() const;

    std::vector<TweenPtr> active_;
    std::vector<TweenPtr> added_;  // made while the update runs
    bool updating_ = false;
};

}  // namespace engine
