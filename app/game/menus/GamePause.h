#pragma once
// GamePause: stops the game's time while anything holds it. The first hold sets the engine's time
// scale to 0 (scaled waits, tweens, animators, physics and video stand still; real-time waits and
// unscaled tweens and animators go on); when the last holder lets go, or is destroyed, the scale in
// force before the first hold comes back. Holding twice counts once; letting go without a hold
// does nothing. Main thread only.
namespace engine {
class Component;
}

namespace game {

class GamePause {
public:
    GamePause() = delete;

    static void Hold(const engine::Component* holder);
    static void Release(const engine::Component* holder);
    // True while a live holder holds the game.
    [[nodiscard]] static bool IsPaused();
    [[nodiscard]] static bool IsHeldBy(const engine::Component* holder);
};

}  // namespace game
