#pragma once
// RealtimeButton: an AnimatedButton for the popups that are open while the game's time stands
// still. It keeps the button's rules (the "Pressed" trigger, the action 0.1 s after an accepted
// press, further presses ignored for 0.5 s or until it is disabled, only the primary pointer,
// nothing while not interactable), but counts those times in real time, so it still acts at a
// time scale of 0. Its animator should run on unscaled time too.
#include "app/game/common/AnimatedButton.h"

namespace game {

class RealtimeButton : public AnimatedButton {
public:
    void OnPointerClick(engine::PointerEventData& e) override;

    [[nodiscard]] bool IsBlocked() const { return blocked; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine ActLater();
    engine::Routine UnblockLater();

    engine::Ref<engine::Animator> pressAnimator;
    bool blocked = false;
};

}  // namespace game
