/*
 * Ties a popup's lifetime to its GamePause hold: a real-time wait takes the hold, and closing,
 * resuming or being destroyed gives it back.
 */
#include "app/game/menus/PausingPopup.h"

#include "app/game/common/BaseScreen.h"
#include "app/game/menus/GamePause.h"

namespace game {

void PausingPopup::Start() {
    Popup::Start();
    StartRoutine(HoldAfterBackdrop());
}

engine::Routine PausingPopup::HoldAfterBackdrop() {
    co_await engine::WaitForSecondsRealtime(BaseScreen::BackdropFadeDuration);
    if (!resumed && !IsClosing()) GamePause::Hold(this);
}

void PausingPopup::ResumeGameTime() {
    // Set before the release, so a backdrop wait still running cannot take the hold afterwards.
    resumed = true;
    GamePause::Release(this);
}

bool PausingPopup::IsHoldingGameTime() const {
    return GamePause::IsHeldBy(this);
}

void PausingPopup::Close() {
    if (IsClosing()) return;
    ResumeGameTime();
    Popup::Close();
}

void PausingPopup::OnDestroy() {
    GamePause::Release(this);
    Popup::OnDestroy();
}

}  // namespace game
