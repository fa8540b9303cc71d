#pragma once
// MapScrollTemplates: the map's scrolling, registered under the map's scrolling path and built
// onto its scroll view: ScrollToLevel, and its off-screen indicator in the view's bottom-right
// corner, a round button whose arrow points up or down toward the last target and whose press
// recentres the map on the frontier. Drags that start on the indicator leave the map still.
namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

namespace shell {

struct MapScrollTemplates {
    MapScrollTemplates() = delete;

    static constexpr float IndicatorSize = 104;
    static constexpr float IndicatorMargin = 28;

    static void Register(engine::TemplateRegistry& registry);
    // Adds the scrolling to the scroll view's object (inside a scene build or an instantiation,
    // so that the component sees its indicator when it wakes).
    static void Build(engine::SceneObject& scrollView);
};

}  // namespace shell
