#pragma once
// SettingsTemplates: the settings' part of the level map, built in code on a 720 x 1280 reference
// canvas and registered under the map's settings path: a gear button in the top-right corner
// ("SettingsButton") and the settings panel ("SettingsPanel", shown by the gear and hidden by its
// close button or the back key) with the tutorial replays, the notification settings, the privacy,
// terms and contact links (the addresses of AppLinks), and the build's version. The panel is drawn
// above the main menu's navigation bar, which shows dimmed through the panel's backdrop and takes
// no presses while the panel is open.
#include "app/shell/menu/MainMenuScene.h"

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

namespace shell {

struct SettingsTemplates {
    SettingsTemplates() = delete;

    static constexpr int ButtonSortingOrder = 5;
    static constexpr int PanelSortingOrder = MainMenuScene::BarSortingOrder + 5;

    static void Register(engine::TemplateRegistry& registry);
    // Builds the gear button and the panel under the object.
    static void Build(engine::SceneObject& object);
};

}  // namespace shell
