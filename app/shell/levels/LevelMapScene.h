#pragma once
// LevelMapScene: the builder of the level map scene "LevelSelect": a background, the scroll view
// "ScrollView" holding one level button for each packaged level (1 to 30) on a winding path from
// the top, and the map's screen on "LevelScreen", with the parts other libraries register for it
// (scrolling, profile, settings). The bottom 140 units stay free for the main menu's navigation
// bar; the screen's popups open on "LevelScreenPopups", a canvas drawn above that bar.
#include "app/shell/menu/MainMenuScene.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {

struct LevelMapScene {
    LevelMapScene() = delete;

    static constexpr int LevelCount = 30;
    // The popup canvas's sorting order: above the main menu's navigation bar.
    static constexpr int PopupSortingOrder = MainMenuScene::BarSortingOrder + 10;
    // Vertical distance between two buttons, in reference units.
    static constexpr float ButtonSpacing = 230;

    // Parts that other libraries add to the map, each built only when its template is
    // registered: the scrolling to a level's button, built onto "ScrollView"; the profile and the
    // settings, each built into a root object of the scene named after its template.
    static constexpr const char* ScrollingTemplatePath = "LevelMap/Scrolling";
    static constexpr const char* ProfileTemplatePath = "LevelMap/Profile";
    static constexpr const char* SettingsTemplatePath = "LevelMap/Settings";
    // The first-run tour of the map, built like the profile and the settings but after them, so
    // that it draws above them.
    static constexpr const char* TutorialTemplatePath = "LevelMap/Tutorial";

    // Registers the map's templates and the scene "LevelSelect" with the engine.
    static void Register(engine::Engine& engine);
    // Builds the map into the scene (the templates must be registered).
    static void Build(engine::Scene& scene);
};

}  // namespace shell
