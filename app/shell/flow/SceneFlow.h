#pragma once
// SceneFlow: the ways the app changes scenes, in one call. Direct and background loads replace
// every loaded scene (single mode); additive loads add the scene beside the loaded ones (the main
// menu's tabs); the two transition ways go through the scene-transition service, which replaces
// every loaded scene behind its effect and drops requests while a transition runs.
#include <string_view>

namespace shell {

enum class SceneLoadWay {
    Direct,      // the engine's load by name in single mode
    Additive,    // the engine's load by name in additive mode
    Background,  // a background load in single mode, finishing on a later frame
    LeftWipe,    // the transition service behind `leftWipe`
    Bubbles,     // the transition service behind `bubbles`
};

struct SceneFlow {
    SceneFlow() = delete;

    // Starts loading `sceneName` the given way. False when nothing was started: the scene is not
    // registered (the scene manager logs it) or the transition service dropped the request.
    static bool Load(std::string_view sceneName, SceneLoadWay way);
};

}  // namespace shell
