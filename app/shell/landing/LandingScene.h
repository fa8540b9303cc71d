#pragma once
// LandingScene: the builder of the landing screen "LandingScreen": the meadow with the app's name,
// the mascot and the play button, the note about the camera permission with its ask-again and
// settings buttons, the sound system, and the LandingPageController that asks for the
// permissions as the screen starts.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {

struct LandingScene {
    LandingScene() = delete;

    static constexpr const char* Tagline = "Learn sign language, one bubble at a time";
    // The effect the play button sounds.
    static constexpr const char* PlaySound = "Bubble";

    // Registers the scene "LandingScreen" with the engine.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace shell
