#pragma once
// AndroidBridge: the desktop's stand-in for the phone side of bridged calls. It holds the classes
// that AndroidJavaObject and AndroidJavaClass reach by name, and after Reset it holds what the app
// finds on a phone:
//   - PlayerClass, whose static field "currentActivity" is the app's one activity;
//   - the activity ("android.app.Activity"): "getApplicationInfo" (fields "uid" and
//     "packageName"), "getPackageName", and "startActivity", which logs the intent and records it;
//   - "android.content.Intent" (constructed with an action; "putExtra", "setData", "getAction");
//   - "android.net.Uri" with the static "fromParts" and "toString".
// Other modules and tests may define further classes. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/android/AndroidJavaObject.h"

namespace engine {

using AndroidMethod =
    std::function<AndroidValue(AndroidInstance& self, std::vector<AndroidValue>& args)>;
using AndroidStaticMethod = std::function<AndroidValue(std::vector<AndroidValue>& args)>;

// A stand-in class: its methods, static methods and static fields by name. The constructor, when
// set, may check or read the instance's constructorArgs and raise.
struct AndroidClass {
    std::map<std::string, AndroidMethod, std::less<>> methods;
    std::map<std::string, AndroidStaticMethod, std::less<>> staticMethods;
    std::map<std::string, AndroidValue, std::less<>> staticFields;
    std::function<void(AndroidInstance& self)> constructor;
};

// What one "startActivity" asked for: the intent's action, its data URI ("" when none) and its
// extras in the order they were put.
struct StartedIntent {
    std::string action;
    std::string data;
    std::vector<std::pair<std::string, AndroidValue>> extras;
};

class AndroidBridge {
public:
    // The engine's player class, whose static field "currentActivity" holds the activity.
    static constexpr const char* PlayerClass = "com.zanth.engine.Player";
    static constexpr const char* ActivityClass = "android.app.Activity";
    static constexpr const char* IntentClass = "android.content.Intent";
    static constexpr const char* UriClass = "android.net.Uri";
    // The activity's "getApplicationInfo().uid" on the desktop.
    static constexpr int DesktopUid = 10100;

    // The class of that name, defined empty when it is not yet; the reference stays valid until
    // Reset.
    static AndroidClass& DefineClass(std::string_view name);
    [[nodiscard]] static AndroidClass* FindClass(std::string_view name);

    // The activity the player class publishes.
    [[nodiscard]] static std::shared_ptr<AndroidInstance> CurrentActivity();
    // Every intent started through the activity, oldest first.
    [[nodiscard]] static std::vector<StartedIntent> StartedIntents();
    // From now on, "startActivity" of an intent with this action raises
    // "android.content.ActivityNotFoundException" (as a phone without that settings page does).
    static void FailStartActivity(std::string action);

    // Live AndroidJavaObject and AndroidJavaClass references.
    [[nodiscard]] static int LiveReferences();

    // Back to the desktop world described above: extra classes, started intents and failures go.
    static void Reset();

    // Reference counting for AndroidJavaObject and AndroidJavaClass.
    static void Retain();
    static void Release();
};

}  // namespace engine
