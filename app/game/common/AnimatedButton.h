#pragma once
// AnimatedButton: a button that plays its animator's "Pressed" trigger and runs its action 0.1 s
// after an accepted press, then ignores further presses until 0.5 s after that press (or until it
// is disabled). Presses are ignored while it is not interactable and for any pointer button but
// the primary one (a touch counts as primary).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace engine {
class Animator;
class AnimatorController;
}

namespace game {

class AnimatedButton : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* PressedTrigger = "Pressed";
    // Seconds from an accepted press to the action, and to the next press it accepts.
    static constexpr float ActionDelay = 0.1f;
    static constexpr float BlockDuration = 0.5f;

    // The shell's buttons' press: they dip to 90% on the "Pressed" trigger and come back.
    [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> DipAnimation();

    bool Interactable = true;
    // The action, bound by the scene.
    engine::Event<> onClick;

    void OnPointerClick(engine::PointerEventData& e) override;
    // Plays the press and runs the action 0.1 s later; nothing while the button is inactive or
    // disabled.
    void Press();

    [[nodiscard]] bool IsInputBlocked() const { return blockInput; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine RunActionLater();
    engine::Routine UnblockLater();

    engine::Ref<engine::Animator> animator;
    bool blockInput = false;
};

}  // namespace game
