#pragma once
// LevelMapScene: the builder of the level map scene "LevelSelect": a background, the scroll view
// "ScrollView" holding one level button for each packaged level (1 to 30) on a winding path from
// the top, and the map's screen on "LevelScreen". The bottom 140 units stay free for the main
// menu's navigation bar.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {

struct LevelMapScene {
    LevelMapScene() = delete;

    static constexpr int LevelCount = 30;
    // Vertical distance between two buttons, in reference units.
    static constexpr float ButtonSpacing = 230;

    // Registers the map's templates and the scene "LevelSelect" with the engine.
    static void Register(engine::Engine& engine);
    // Builds the map into the scene (the templates must be registered).
    static void Build(engine::Scene& scene);
};

}  // namespace shell
