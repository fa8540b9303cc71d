#pragma once
// QuickStartScene: the builder of the scene "QuickStart", a short run of three document pages
// that shows a player how the game works (matching colours, each a sign; signing to the camera in
// signing levels; ready to play), shown by a UIManager. The last page plays the level stored as
// the last selected one and has a way home to the main menu; the back key (Escape) goes home from
// any page.
#include <array>

#include "app/shell/flow/SceneNames.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {

struct QuickStartScene {
    QuickStartScene() = delete;

    static constexpr const char* Name = SceneNames::QuickStart;
    // The pages, in order.
    static constexpr std::array<const char*, 3> Pages{
        "UI/QuickStart/Colours", "UI/QuickStart/Signing", "UI/QuickStart/Ready"};
    // The last page's button that leaves for the main menu.
    static constexpr const char* HomeElement = "Home-Button";
    // The level played when no packaged level is stored as the last selected one.
    static constexpr int FirstLevel = 1;

    // Registers the scene "QuickStart" with the engine.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
    // The level the last page plays: the stored "last_selected_level" when a packaged level of
    // that number exists, otherwise FirstLevel, which is then stored so the game opens it.
    static int EnsurePlayableLevel();
};

}  // namespace shell
