#pragma once
// StoriesScene: the builder of the stories tab's scene "Stories", loaded beside the main menu: a
// title, the title search field, the three filter buttons (All, Unlocked, Reading) and a scroll
// view whose two-column grid holds the book buttons, all driven by one StoriesController. The
// bottom 140 units stay free for the main menu's navigation bar.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace stories {

struct StoriesScene {
    StoriesScene() = delete;

    // Registers the sprite and book loaders, the stories' templates and the scene "Stories".
    static void Register(engine::Engine& engine);
    // Builds the tab into the scene (the templates must be registered).
    static void Build(engine::Scene& scene);
};

}  // namespace stories
