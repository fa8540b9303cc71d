#pragma once
// DictionaryScene: the builder of the dictionary tab's scene "Dictionary", loaded beside the main
// menu: a title, the search field, the three view buttons and a scroll view holding the
// alphabetical groups, the category buttons and the saved signs, with the empty-state message
// over it, all driven by one DictionaryController. The bottom 140 units stay free for the main
// menu's navigation bar.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace dictionary {

struct DictionaryScene {
    DictionaryScene() = delete;

    // Registers the dictionary's templates and the scene "Dictionary" with the engine.
    static void Register(engine::Engine& engine);
    // Builds the tab into the scene (the templates must be registered).
    static void Build(engine::Scene& scene);
};

}  // namespace dictionary
