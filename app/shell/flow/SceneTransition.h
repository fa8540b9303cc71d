#pragma once
// SceneTransition: a scene's own animated cover. When the scene starts it can play the animator's
// "Intro"; LoadNextScene plays "Outro", waits until the animator has played its "SceneOut" state
// through once, then loads the named scene directly (single mode). An animator that never gets
// there (no such state or trigger, or no animator at all) is waited for 15 s of scaled time; the
// scene then loads anyway after a warning. A load in progress ends with the component's scene.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace shell {

class SceneTransition : public engine::Component {
public:
    static constexpr const char* IntroTrigger = "Intro";
    static constexpr const char* OutroTrigger = "Outro";
    static constexpr const char* SceneOutState = "SceneOut";
    // Scaled seconds to wait for a state before loading anyway.
    static constexpr float StateTimeout = 15.0f;

    // Plays the cover animation; set by the scene.
    engine::Ref<engine::Animator> transition;
    // Play "Intro" when the scene starts.
    bool playOnStart = false;

    // Starts the outro and the load of `sceneName`; bound to the scene's controls.
    void LoadNextScene(std::string sceneName);

protected:
    void Start() override;

private:
    engine::Routine LoadLevel(std::string sceneName);
    [[nodiscard]] bool HasPlayedThrough(std::string_view stateName) const;
};

}  // namespace shell
