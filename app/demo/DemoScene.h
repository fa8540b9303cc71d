#pragma once
// The engine's demo scene: what the app shows until its own screens are wired in. It puts a world
// of sprites behind a screen-space canvas with a label, a half-filled image, a button, a scroll
// view and a playing video, so every drawing and input path can be seen at once.
namespace engine {
class SceneManager;
}

namespace demo {

inline constexpr const char* kDemoSceneName = "Demo";

void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace demo
