/*
 * Runs the landing screen's actions: permission requests, the choice of the next scene and the
 * jump to the system settings. A camera request goes through the RequestAndroid routine, whose
 * answer comes back through one of the OnAndroid handlers and leaves as an event for the scene's
 * listeners. The first-run flag in the preferences links Start, which creates it, with PlayGame,
 * which reads it.
 */
#include "app/shell/landing/LandingPageController.h"

#include "app/game/common/SoundPlayer.h"
#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/notifications/AndroidNotifications.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/platform/android/AndroidJavaObject.h"
#include "engine/platform/android/Application.h"
#include "engine/platform/android/Permission.h"
#include "engine/storage/PreferenceStore.h"

namespace game {

void LandingPageController::Start() {
    auto& prefs = engine::PreferenceStore::Default();
    prefs.SetInt(ZoomControlsKey, 1);
    if (requestOnStart) {
        RequestCameraPermission();
        RequestNotificationPermission();
    }
    // Written just when missing, so a value stored by an earlier run survives; overwriting it
    // would send a returning player to the onboarding again.
    if (!prefs.HasKey(FirstTimeKey)) prefs.SetInt(FirstTimeKey, 0);
    SoundPlayer::Initialize();
}

void LandingPageController::RequestCameraPermission() {
    StartRoutine(RequestAndroid());
}

void LandingPageController::RequestNotificationPermission() {
    shell::AndroidNotifications::RequestAuthorization();
    shell::AndroidNotifications::RegisterNotificationChannel();
}

void LandingPageController::PlayGame() {
    // Neither request holds up the scene change below, so the camera's answer can arrive when this
    // controller is gone. They run here even when requestOnStart is off.
    RequestCameraPermission();
    RequestNotificationPermission();
    auto& prefs = engine::PreferenceStore::Default();
    // A missing flag reads as 0 and counts as a first run. This class does not change the flag
    // here, so each press while it is 0 clears the progress again.
    if (prefs.GetInt(FirstTimeKey, 0) == 0) {
        prefs.SetString(SignsLearnedKey, "");
        prefs.SetInt(BubblesPoppedKey, 0);
        shell::SceneFlow::Load(shell::SceneNames::Onboarding, shell::SceneLoadWay::Bubbles);
    } else {
        shell::SceneFlow::Load(shell::SceneNames::MainMenu, shell::SceneLoadWay::LeftWipe);
    }
}

bool LandingPageController::HasCameraPermission() const {
    return engine::Permission::HasUserAuthorizedPermission(engine::Permission::Camera);
}

void LandingPageController::OpenAppSettings() {
    // Every reference is a scoped one, so each is released on the way out, also when a call raises.
    engine::AndroidJavaClass player(engine::AndroidBridge::PlayerClass);
    engine::AndroidJavaObject activity =
        player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    engine::AndroidJavaObject intent(engine::AndroidBridge::IntentClass, AppDetailsSettingsAction);
    engine::AndroidJavaClass uriClass(engine::AndroidBridge::UriClass);
    // Builds the URI "package:" plus this app's identifier, which tells the settings action whose
    // page to open. It has to be set on the intent before the activity is started.
    engine::AndroidJavaObject uri = uriClass.CallStatic<engine::AndroidJavaObject>(
        "fromParts", PackageScheme, engine::Application::Identifier(), nullptr);
    intent.Call<engine::AndroidJavaObject>("setData", uri);
    activity.Call("startActivity", intent);
}

void LandingPageController::OnAndroidGranted(const std::string&) {
    engine::Log::Info("[CameraPermission] Android: granted.");
    Raise(OnPermissionGranted);
}

void LandingPageController::OnAndroidDenied(const std::string&) {
    engine::Log::Info("[CameraPermission] Android: denied.");
    Raise(OnPermissionDenied);
}

void LandingPageController::OnAndroidDeniedPermanent(const std::string&) {
    engine::Log::Info("[CameraPermission] Android: denied permanently (Don't Ask Again).");
    // Both events are raised so that a listener bound to the plain denial alone also hears of a
    // permanent one. CameraPermissionNotice keeps its permanent state when the second arrives.
    Raise(OnPermissionDeniedPermanently);
    Raise(OnPermissionDenied);
}

engine::Routine LandingPageController::RequestAndroid() {
    if (HasCameraPermission()) {
        engine::Log::Info("[CameraPermission] Android: already granted.");
        // The same event as for a fresh grant, so listeners need not tell the two cases apart.
        Raise(OnPermissionGranted);
        co_return;
    }
    // The answer may come after this screen has gone; a handler of a destroyed controller does
    // nothing.
    const engine::Ref<LandingPageController> self(this);
    // Each callback copies `self`, since this routine can end before the player answers; capturing
    // the local by reference would leave it dangling.
    engine::PermissionCallbacks callbacks;
    callbacks.PermissionGranted = [self](const std::string& name) {
        if (self) self->OnAndroidGranted(name);
    };
    callbacks.PermissionDenied = [self](const std::string& name) {
        if (self) self->OnAndroidDenied(name);
    };
    callbacks.PermissionDeniedAndDontAskAgain = [self](const std::string& name) {
        if (self) self->OnAndroidDeniedPermanent(name);
    };
    engine::Permission::RequestUserPermission(engine::Permission::Camera, std::move(callbacks));
    co_await engine::NextFrame();
}

void LandingPageController::Raise(const std::unique_ptr<engine::Event<>>& event) {
    // The events start out null and exist once the landing scene has bound them.
    if (event) event->Invoke();
}

}  // namespace game
