#pragma once
// ProfileTemplates: the profile's part of the level map, built in code on a 720 x 1280 reference
// canvas and registered under the map's profile path. It lays two canvases over the map: the
// achievements header in the top-left corner ("Achievements": the profile button, the streak
// flame with its count and the signs learned) and the profile panel ("ProfilePanel", hidden until
// the profile button opens it), with the streak and its weekday dots, the signs learned, the
// bubbles popped, the sign of the day with the button that opens its sign card, and a
// self-scrolling row of the signs learned. The panel is drawn above the main menu's navigation
// bar, which shows dimmed through the panel's backdrop and takes no presses while the panel is
// open; its close button and the back key close it.
#include "app/shell/menu/MainMenuScene.h"

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

namespace shell {

struct ProfileTemplates {
    ProfileTemplates() = delete;

    static constexpr int HeaderSortingOrder = 5;
    static constexpr int PanelSortingOrder = MainMenuScene::BarSortingOrder + 5;
    static constexpr const char* HiddenState = "ProfileHidden";
    static constexpr const char* OpeningState = "ProfileOpening";
    static constexpr const char* ShownState = "ProfileShown";
    static constexpr const char* ClosingState = "ProfileClosing";
    static constexpr float OpenSeconds = 0.25f;
    static constexpr float CloseSeconds = 0.2f;

    static void Register(engine::TemplateRegistry& registry);
    // Builds the header and the panel under the object.
    static void Build(engine::SceneObject& object);
};

}  // namespace shell
