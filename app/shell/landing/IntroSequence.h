#pragma once
// IntroSequence: plays the intro scene's animation (the mascot grows in, the name and the line
// under it fade in, bubbles rise) and, `duration` seconds of game time after the scene starts,
// calls the intro's action. A tap on the screen skips straight to the action. The action runs
// once, however the two race.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AppIntroController;

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace shell {

class IntroSequence : public engine::Component {
public:
    static constexpr float DefaultDuration = 2.6f;

    // Set by the intro scene.
    engine::Ref<AppIntroController> controller;
    engine::Ref<engine::RectTransform> mascot;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> tagline;
    engine::Ref<engine::RectTransform> bubbles;
    float duration = DefaultDuration;

    // Moves on now; bound to the full-screen tap.
    void Skip();
    [[nodiscard]] bool Finished() const { return finished; }

protected:
    void Start() override;

private:
    engine::Routine Play();
    void Finish();

    bool finished = false;
};

}  // namespace shell
