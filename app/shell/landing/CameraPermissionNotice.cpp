/*
 * Keeps the latest permission outcome as one state and derives the panel, the wording and both
 * buttons from it. Each handler settles the state and then calls Apply, which skips references
 * that are unset.
 */
#include "app/shell/landing/CameraPermissionNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace shell {

void CameraPermissionNotice::Awake() {
    Apply();
}

void CameraPermissionNotice::ShowGranted() {
    state = State::Granted;
    Apply();
}

void CameraPermissionNotice::ShowDenied() {
    // A permanent denial is followed at once by a plain one from the controller; without this
    // check the second would swap the settings offer for "Ask again".
    if (state != State::DeniedPermanently) state = State::Denied;
    Apply();
}

void CameraPermissionNotice::ShowDeniedPermanently() {
    state = State::DeniedPermanently;
    Apply();
}

void CameraPermissionNotice::Apply() {
    const bool denied = state == State::Denied || state == State::DeniedPermanently;
    if (engine::SceneObject* p = panel.Get()) p->SetActive(denied);
    if (engine::Label* m = message.Get())
        m->text = state == State::DeniedPermanently ? DeniedPermanentlyText : DeniedText;
    if (engine::SceneObject* b = askAgainButton.Get()) b->SetActive(state == State::Denied);
    if (engine::SceneObject* b = settingsButton.Get())
        b->SetActive(state == State::DeniedPermanently);
}

}  // namespace shell
