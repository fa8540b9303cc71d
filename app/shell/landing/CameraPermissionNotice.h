#pragma once
// CameraPermissionNotice: the landing screen's note about the camera, driven by the landing
// controller's permission events. Hidden until an answer and once the camera is allowed; after a
// refusal it says that the signing levels need the camera and offers to ask again; after a
// refusal for good (the system shows no dialog any more) it offers the app's settings page
// instead. A later grant, from the settings page, hides it again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace shell {

class CameraPermissionNotice : public engine::Component {
public:
    enum class State { Unknown, Granted, Denied, DeniedPermanently };

    static constexpr const char* DeniedText =
        "The signing levels need the camera to see your signs.";
    static constexpr const char* DeniedPermanentlyText =
        "The camera is off for this app. Allow it in the app's settings to play the signing "
        "levels.";

    // Set by the landing scene: the note's panel, its text and its two buttons.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Label> message;
    engine::Ref<engine::SceneObject> askAgainButton;
    engine::Ref<engine::SceneObject> settingsButton;

    // The event handlers; a denial that follows a permanent one keeps the settings offer.
    void ShowGranted();
    void ShowDenied();
    void ShowDeniedPermanently();

    [[nodiscard]] State Current() const { return state; }

protected:
    void Awake() override;

private:
    void Apply();

    State state = State::Unknown;
};

}  // namespace shell
