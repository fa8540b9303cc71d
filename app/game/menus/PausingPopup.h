#pragma once
// PausingPopup: the base of the popups that are open while a level is paused (the pause popup and
// the game settings it leads to). Once its backdrop has faded in (BaseScreen::BackdropFadeDuration
// of real time after it starts) it holds GamePause, so the game's time stands still; it lets go
// when it closes, when it is destroyed, or earlier through ResumeGameTime. A popup that closes
// before the backdrop has faded in never holds. Its buttons and animations must therefore run on
// real time (RealtimeButton, unscaled animators).
#include "app/game/common/Popup.h"

namespace game {

class PausingPopup : public Popup {
public:
    // Lets the game's time go on, then closes.
    void Close() override;

    [[nodiscard]] bool IsHoldingGameTime() const;

protected:
    // Raises OnOpen and begins the wait for the backdrop; overrides call this first.
    void Start() override;
    void OnDestroy() override;

    // Lets the game's time go on while the popup stays (leaving the scene, for one).
    void ResumeGameTime();

private:
    engine::Routine HoldAfterBackdrop();

    bool resumed = false;
};

}  // namespace game
