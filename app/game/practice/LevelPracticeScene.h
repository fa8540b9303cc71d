#pragma once
// LevelPracticeScene: the builder of the scene "LevelPractice": a phone-sized canvas with the
// level's background and number, the sound system, and the practice screen that opens the sign
// review popup as the scene starts.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

struct LevelPracticeScene {
    LevelPracticeScene() = delete;

    // Registers the popup templates the scene opens and the scene itself.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace game
