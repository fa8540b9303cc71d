#pragma once
// LandingPageController: the landing screen, which readies the process for play. When the screen
// starts it switches the game's magnifier on ("zoom_controls" := 1, whatever was chosen before),
// asks for the camera permission (the signing levels need it) and the notification permission
// and registers the notification channel (unless requestOnStart is off), creates the first-run
// flag "FirstTime" as 0 when it is missing, and binds the sound facade. Its play action opens the
// onboarding while "FirstTime" is 0, clearing the signs learned and the bubbles popped first, and
// the main menu otherwise.
//
// The camera request reports through the three events (an event left unset is skipped): granted,
// or granted already; denied (also after a permanent denial); denied permanently, raised before
// denied. The outcome of a dialog arrives on a later frame; the request itself does not wait for
// it. Every public operation is an action bound in the landing scene. Keeps no state between
// scenes.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

class LandingPageController : public engine::Component {
public:
    static constexpr const char* FirstTimeKey = "FirstTime";
    static constexpr const char* ZoomControlsKey = "zoom_controls";
    static constexpr const char* SignsLearnedKey = "SignsLearned";
    static constexpr const char* BubblesPoppedKey = "BubblesPopped";
    // The Android settings page of one app, and the scheme of its data URI.
    static constexpr const char* AppDetailsSettingsAction =
        "android.settings.APPLICATION_DETAILS_SETTINGS";
    static constexpr const char* PackageScheme = "package";

    // Set in the landing scene; null events are skipped.
    std::unique_ptr<engine::Event<>> OnPermissionGranted;
    std::unique_ptr<engine::Event<>> OnPermissionDenied;
    std::unique_ptr<engine::Event<>> OnPermissionDeniedPermanently;
    bool requestOnStart = true;

    // Starts the camera-permission request.
    void RequestCameraPermission();
    // Asks for the notification permission, then registers the notification channel.
    void RequestNotificationPermission();
    // The play button: both permission requests again, then the onboarding on a first run
    // (behind `bubbles`) or the main menu (behind `leftWipe`).
    void PlayGame();
    // Whether "android.permission.CAMERA" is granted now.
    [[nodiscard]] bool HasCameraPermission() const;
    // Opens the system settings page of this app. A failing bridged call is not caught: it
    // raises out of the action, with every phone-side reference released.
    void OpenAppSettings();

    // The camera request's outcomes; the permission's name is not used.
    void OnAndroidGranted(const std::string& permissionName);
    void OnAndroidDenied(const std::string& permissionName);
    void OnAndroidDeniedPermanent(const std::string& permissionName);

protected:
    void Start() override;

private:
    // Answers at once when the permission is granted already; otherwise asks the system and ends
    // a frame later, the outcome arriving through the callbacks.
    engine::Routine RequestAndroid();
    static void Raise(const std::unique_ptr<engine::Event<>>& event);
};

}  // namespace game
