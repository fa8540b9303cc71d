#pragma once
// QuizTabScene: the builder of the quiz tab's scene "Quiz", loaded beside the main menu by the
// navigation bar. Quizzes over the dictionary's signs are not built yet, so the tab says so and
// points to where signs can be practised meanwhile, instead of showing a blank screen. The bottom
// 140 units stay free for the navigation bar.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace dictionary {

struct QuizTabScene {
    QuizTabScene() = delete;

    static constexpr const char* Title = "Quiz";
    static constexpr const char* Message =
        "Quizzes are on their way.\nMeanwhile, open the Dictionary to watch and practise signs.";

    // Registers the scene "Quiz" with the engine.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace dictionary
