#pragma once
// SettingsTemplates: the settings' part of the level map, built in code on a 720 x 1280 reference
// canvas and registered under the map's settings path: a gear button in the top-right corner
// ("SettingsButton") and, above the navigation bar, the settings panel ("SettingsPanel", shown by
// the gear and hidden by its close button) with the tutorial replays, the notification settings,
// the privacy, terms and contact links, and the build's version.
namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

namespace shell {

struct SettingsTemplates {
    SettingsTemplates() = delete;

    static constexpr int ButtonSortingOrder = 5;
    static constexpr int PanelSortingOrder = 40;
    static constexpr const char* PrivacyUrl = "https://zanth.app/privacy";
    static constexpr const char* TermsUrl = "https://zanth.app/terms";
    static constexpr const char* ContactUrl = "mailto:support@zanth.app";

    static void Register(engine::TemplateRegistry& registry);
    // Builds the gear button and the panel under the object.
    static void Build(engine::SceneObject& object);
};

}  // namespace shell
