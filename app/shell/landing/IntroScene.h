#pragma once
// IntroScene: the builder of the intro scene "Intro", the app's first scene: the mascot, the app's
// name and its line on a dark blue screen with bubbles rising behind them. After the intro's
// animation, or at a tap anywhere, it moves on to the landing screen.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {

struct IntroScene {
    IntroScene() = delete;

    static constexpr const char* Tagline = "Sign. Aim. Pop!";

    // Registers the scene "Intro" with the engine.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace shell
