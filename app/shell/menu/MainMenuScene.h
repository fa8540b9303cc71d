#pragma once
// MainMenuScene: the builder of the scene "MainMenu": an overlay canvas drawn above the tab scenes
// with the navigation bar along the bottom 140 units, four tab buttons ("Levels", "Dictionary",
// "Stories", "Quiz") each with a selected and a not-selected look, driven by one NavBarController
// on "NavBar". The bar opens the stored tab when the scene starts. "Notifications" asks for the
// notification permission as the menu starts and arms the re-engagement reminder whenever the app
// loses focus while the menu is open.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {

struct MainMenuScene {
    MainMenuScene() = delete;

    static constexpr float BarHeight = 140;
    // Draws the bar above the tab scenes' own canvases.
    static constexpr int BarSortingOrder = 100;

    // Registers the scene "MainMenu" with the engine.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace shell
