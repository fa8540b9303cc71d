#pragma once
// StoryPlayerScene: the builder of the scene "StoryPlayer": the page video at the top, the
// phrase in a text box below it, the page's illustration, and a bottom bar with the back and
// forward page buttons around the page counter, above a progress bar. The scene reads the book
// at BookPath; the level popup's story button does not pass one.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace stories {

struct StoryPlayerScene {
    StoryPlayerScene() = delete;

    // The book the scene reads.
    static constexpr const char* BookPath = "BookObjects/01_the_cat_who_sat";

    // Registers the sprite and book loaders and the scene "StoryPlayer".
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace stories
