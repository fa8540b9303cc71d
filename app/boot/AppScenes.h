#pragma once
// AppScenes: what the app sets up in an engine before its first scene: the media loaders, the
// desktop's answer to the native library's asset hand-over, the native render hooks, and every
// scene with the templates it needs. The app's entry point and the tests that walk through the
// app call the same function, so they see the same app.
namespace engine {
class Engine;
}

namespace app {

void SetUpApp(engine::Engine& engine);

}  // namespace app
