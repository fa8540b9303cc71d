/*
 * Carries out the actions of the settings panel: showing the version, changing scene, opening
 * links and opening the system's notification settings. The last of these talks to Android through
 * Java objects, with a second settings page to fall back on.
 */
#include "app/shell/settings/SettingsController.h"

#include <string>

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/platform/android/AndroidJavaObject.h"
#include "engine/platform/android/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Label.h"

namespace shell {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

void SettingsController::Start() {
    if (versionText) versionText->text = "Version " + engine::Application::Version();
}

void SettingsController::LoadScene(std::string_view sceneName) {
    std::string scene(sceneName);
    // 0 means an ordinary scene that is loaded by its name. The two tutorial names stand for
    // levels of the practice scene instead.
    int level = 0;
    if (sceneName == RegularTutorialScene) level = RegularTutorialLevel;
    if (sceneName == SigningTutorialScene) level = SigningTutorialLevel;
    if (level != 0) {
        // Stored before the load starts, so the level is in place when the practice scene opens.
        engine::PreferenceStore::Default().SetInt(LastSelectedLevelKey, level);
        scene = SceneNames::LevelPractice;
    }
    (void)SceneFlow::Load(scene, SceneLoadWay::LeftWipe);
}

void SettingsController::OpenLink(std::string_view url) {
    engine::Application::OpenURL(url);
}

void SettingsController::OpenNotificationSettings() {
    AndroidJavaClass player(engine::AndroidBridge::PlayerClass);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    AndroidJavaObject intent(engine::AndroidBridge::IntentClass, NotificationSettingsAction);
    const std::string package = engine::Application::Identifier();
    const int uid = activity.Call<AndroidJavaObject>("getApplicationInfo").Get<int>("uid");
    // Newer Android releases read the first extra and older ones the other two, so all three are
    // sent. putExtra returns the intent itself, hence the object return type.
    intent.Call<AndroidJavaObject>("putExtra", "android.provider.extra.APP_PACKAGE", package);
    intent.Call<AndroidJavaObject>("putExtra", "app_package", package);
    intent.Call<AndroidJavaObject>("putExtra", "app_uid", uid);
    // Starting the activity throws when the device has no screen for this action; the app's own
    // details page is opened then.
    try {
        activity.Call("startActivity", intent);
    } catch (const engine::AndroidJavaException&) {
        AndroidJavaObject details(engine::AndroidBridge::IntentClass, AppDetailsAction);
        AndroidJavaClass uriClass(engine::AndroidBridge::UriClass);
        // Builds "package:" followed by the app's identifier, which tells the details page which
        // app to show. The null is the unused fragment part.
        auto uri = uriClass.CallStatic<AndroidJavaObject>("fromParts", "package", package, nullptr);
        details.Call<AndroidJavaObject>("setData", uri);
        activity.Call("startActivity", details);
    }
}

}  // namespace shell
