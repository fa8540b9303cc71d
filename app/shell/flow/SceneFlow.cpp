/*
 * Sends each load way either to the engine's scene manager or to the transition service, and
 * reports whether a load was started.
 */
#include "app/shell/flow/SceneFlow.h"

#include "app/shell/flow/SceneTransitionService.h"
#include "engine/core/Engine.h"

namespace shell {

bool SceneFlow::Load(std::string_view sceneName, SceneLoadWay way) {
    auto& scenes = engine::Engine::Current().Scenes();
    switch (way) {
        case SceneLoadWay::Direct:
        case SceneLoadWay::Additive:
        case SceneLoadWay::Background: {
            // Checked here because the result must be known before the load; the transition ways
            // leave the same check to the service.
            if (!scenes.IsRegistered(sceneName)) {
                scenes.LoadScene(sceneName);  // reports the unknown name
                return false;
            }
            auto mode = way == SceneLoadWay::Additive ? engine::LoadSceneMode::Additive
                                                      : engine::LoadSceneMode::Single;
            if (way == SceneLoadWay::Background)
                (void)scenes.LoadSceneAsync(sceneName, mode);
            else
                scenes.LoadScene(sceneName, mode);
            return true;
        }
        case SceneLoadWay::LeftWipe: {
            // The effect is the service's own member, so its material values carry over between
            // calls.
            auto& service = SceneTransitionService::Instance();
            return service.LoadScene(sceneName, service.leftWipe);
        }
        case SceneLoadWay::Bubbles: {
            auto& service = SceneTransitionService::Instance();
            return service.LoadScene(sceneName, service.bubbles);
        }
    }
    // Reached only if `way` holds no declared value.
    return false;
}

}  // namespace shell
