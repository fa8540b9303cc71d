#pragma once
// InteractiveSLRSampleScene: recognition tried in a scene of its own. A camera (whose renders
// carry the native render event), the sample's camera preview with the landmark overlay, and the
// label where each tap's recognition shows its outcome.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace recognition {

class InteractiveSLRSampleScene {
public:
    static constexpr const char* SceneName = "InteractiveSLRSample";
    static constexpr const char* PromptText = "Sign, then tap to recognise it";

    InteractiveSLRSampleScene() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace recognition
