#include "app/shell/flow/SceneTransition.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace shell {

void SceneTransition::Start() {
    if (playOnStart && transition) transition->SetTrigger(IntroTrigger);
}

void SceneTransition::LoadNextScene(std::string sceneName) {
    StartRoutine(LoadLevel(std::move(sceneName)));
}

engine::Routine SceneTransition::LoadLevel(std::string sceneName) {
    if (transition) transition->SetTrigger(OutroTrigger);
    // The wait for the state is written out here rather than awaited as a routine of its own: a
    // nested routine hands back a frame late, and a state already reached must load on the frame
    // of the first poll.
    co_await engine::NextFrame();
    float elapsed = 0;
    while (!HasPlayedThrough(SceneOutState)) {
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
        if (elapsed >= StateTimeout) {
            engine::Log::Warning(std::string("[SceneTransition] Timed out waiting for '") +
                                 SceneOutState + "'. Loading anyway.");
            break;
        }
    }
    engine::Engine::Current().Scenes().LoadScene(sceneName, engine::LoadSceneMode::Single);
}

bool SceneTransition::HasPlayedThrough(std::string_view stateName) const {
    engine::Animator* animator = transition.Get();
    if (!animator) return false;
    engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
    return state.IsName(stateName) && state.normalizedTime >= 1;
}

}  // namespace shell
