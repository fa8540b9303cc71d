#pragma once
// StoryPlayerScene: the builder of the scene "StoryPlayer": a top bar with the back button
// (ReaderExit; the back key works too) and the book's title, the page video, the phrase in a text
// box below it, the page's illustration (draggable, back in place after a page turn), and a bottom
// bar with the previous and next page buttons around the page counter, above a progress bar. The
// scene reads the book chosen on the shelf (ReaderBook), else the one at BookPath: the level
// popup's story button does not pass one.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace stories {

struct StoryPlayerScene {
    StoryPlayerScene() = delete;

    // The book the scene reads when none was chosen.
    static constexpr const char* BookPath = "BookObjects/01_the_cat_who_sat";

    // Registers the sprite and book loaders and the scene "StoryPlayer".
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace stories
