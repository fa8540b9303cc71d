/*
 * Makes the Java calls an app would make, against a bridge that simulates the phone side
 * in-process, and checks the recorded intents, the exceptions raised and the number of live
 * references. AndroidJavaClass and AndroidJavaObject are scoped wrappers: creating one takes a
 * reference, and leaving its scope releases it. The bridge and Application keep static state, so
 * tests reset it around themselves to stay independent of order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/platform/android/AndroidJavaObject.h"
#include "engine/platform/android/Application.h"

using namespace engine;

namespace {

// Resets on both sides: before, so leftovers cannot affect the test, and after, so defined
// classes, forced failures and recorded intents do not reach the next one.
class AndroidBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidBridge::Reset();
        Application::Reset();
    }
    void TearDown() override {
        AndroidBridge::Reset();
        Application::Reset();
    }
};

// The calls an app makes to open its notification settings page.
void OpenNotificationSettings() {
    // Every wrapper here is a local, so its reference is released whether startActivity returns or
    // throws. Callers rely on this when they expect a count of zero afterwards.
    AndroidJavaClass player(AndroidBridge::PlayerClass);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    AndroidJavaObject intent(AndroidBridge::IntentClass,
                             "android.settings.APP_NOTIFICATION_SETTINGS");
    auto package = Application::Identifier();
    auto info = activity.Call<AndroidJavaObject>("getApplicationInfo");
    int uid = info.Get<int>("uid");
    // putExtra returns an object, whose temporary wrapper dies at the end of the statement. The
    // extras keep the order of these calls, and the test checks them by index.
    intent.Call<AndroidJavaObject>("putExtra", "android.provider.extra.APP_PACKAGE", package);
    intent.Call<AndroidJavaObject>("putExtra", "app_package", package);
    intent.Call<AndroidJavaObject>("putExtra", "app_uid", uid);
    activity.Call("startActivity", intent);
}

}  // namespace

TEST_F(AndroidBridgeTest, StartedIntentIsLoggedAndRecordedWithExtrasInOrder) {
    // The capture has to exist before the call whose log line is checked at the end.
    LogCapture log;
    Application::SetIdentifier("org.example.signs");
    OpenNotificationSettings();

    auto started = AndroidBridge::StartedIntents();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.settings.APP_NOTIFICATION_SETTINGS");
    EXPECT_EQ(started[0].data, "");
    ASSERT_EQ(started[0].extras.size(), 3u);
    EXPECT_EQ(started[0].extras[0].first, "android.provider.extra.APP_PACKAGE");
    EXPECT_EQ(started[0].extras[0].second, AndroidValue(std::string("org.example.signs")));
    EXPECT_EQ(started[0].extras[1].first, "app_package");
    EXPECT_EQ(started[0].extras[2].first, "app_uid");
    // The uid travels from the application info's field through putExtra and must still be an int,
    // since AndroidValue compares the held type as well as the value.
    EXPECT_EQ(started[0].extras[2].second, AndroidValue(AndroidBridge::DesktopUid));
    EXPECT_TRUE(log.Contains("Android intent: android.settings.APP_NOTIFICATION_SETTINGS"));
    EXPECT_EQ(AndroidBridge::LiveReferences(), 0) << "every reference is released at scope end";
}

TEST_F(AndroidBridgeTest, FailingSettingsPageRaisesAndTheDetailsPageStillOpens) {
    // The failure is tied to this one action, which is why the details page can be started later
    // in the same test without a reset.
    AndroidBridge::FailStartActivity("android.settings.APP_NOTIFICATION_SETTINGS");
    try {
        OpenNotificationSettings();
        FAIL() << "startActivity should raise";
    } catch (const AndroidJavaException& e) {
        EXPECT_NE(std::string(e.what()).find("android.content.ActivityNotFoundException"),
                  std::string::npos);
    }
    // An intent whose start failed is not recorded, so the list below holds just the details page.
    EXPECT_TRUE(AndroidBridge::StartedIntents().empty());
    EXPECT_EQ(AndroidBridge::LiveReferences(), 0) << "references are released on the error path";

    AndroidJavaClass player(AndroidBridge::PlayerClass);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    AndroidJavaObject intent(AndroidBridge::IntentClass,
                             "android.settings.APPLICATION_DETAILS_SETTINGS");
    AndroidJavaClass uriClass(AndroidBridge::UriClass);
    // The parts are scheme, specific part and fragment. With a null fragment nothing is appended,
    // so the text is "package", a colon and the default identifier, and setData carries it into
    // the intent's data.
    auto uri = uriClass.CallStatic<AndroidJavaObject>("fromParts", "package",
                                                      Application::Identifier(), nullptr);
    intent.Call<AndroidJavaObject>("setData", uri);
    activity.Call("startActivity", intent);

    auto started = AndroidBridge::StartedIntents();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(started[0].data, "package:com.zanth.app");
    EXPECT_EQ(uri.Call<std::string>("toString"), "package:com.zanth.app");
}

TEST_F(AndroidBridgeTest, PhoneSideErrorsRaiseWithTheirType) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* type;
    };
    // Each call sits in its own lambda so that its wrappers are destroyed before the loop counts
    // references.
    const Case cases[] = {
        {"unknown class", [] { AndroidJavaClass c("com.example.Missing"); },
         "java.lang.ClassNotFoundException"},
        {"unknown object class", [] { AndroidJavaObject o("com.example.Missing"); },
         "java.lang.ClassNotFoundException"},
        {"unknown method",
         [] {
             // The class itself is known and constructed successfully, so the error can only come
             // from the method lookup.
             AndroidJavaObject o(AndroidBridge::IntentClass, "a");
             o.Call("launch");
         },
         "java.lang.NoSuchMethodError"},
        {"unknown static method",
         [] { AndroidJavaClass(AndroidBridge::UriClass).CallStatic("parse", "x"); },
         "java.lang.NoSuchMethodError"},
        {"missing field",
         [] {
             AndroidJavaObject o(AndroidBridge::IntentClass, "a");
             (void)o.Get<int>("uid");
         },
         "java.lang.NoSuchFieldError"},
        {"missing static field",
         [] { (void)AndroidJavaClass(AndroidBridge::PlayerClass).GetStatic<int>("count"); },
         "java.lang.NoSuchFieldError"},
        {"wrong result type",
         [] {
             // The method exists but yields a string, so asking for an int fails on the result and
             // not on the lookup.
             AndroidJavaObject o(AndroidBridge::IntentClass, "a");
             (void)o.Call<int>("getAction");
         },
         "java.lang.ClassCastException"},
        {"call on null",
         [] {
             // A default-constructed object refers to nothing; a call on it must raise a
             // Java-style exception.
             AndroidJavaObject o;
             o.Call("toString");
         },
         "java.lang.NullPointerException"},
        {"start of a null intent",
         [] {
             auto activity = AndroidJavaObject::FromInstance(AndroidBridge::CurrentActivity());
             activity.Call("startActivity", nullptr);
         },
         "java.lang.NullPointerException"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure without leaving the function, as FAIL would, so the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": nothing raised";
        } catch (const AndroidJavaException& e) {
            // rfind with position 0 can match only at the start, so this is a prefix test: the
            // message must begin with the Java type name.
            EXPECT_EQ(std::string(e.what()).rfind(c.type, 0), 0u) << c.name << ": " << e.what();
        }
        EXPECT_EQ(AndroidBridge::LiveReferences(), 0) << c.name;
    }
}

TEST_F(AndroidBridgeTest, DefinedClassesServeUntilReset) {
    AndroidClass& util = AndroidBridge::DefineClass("com.example.AssetUtil");
    util.staticMethods["initialize"] = [](std::vector<AndroidValue>& args) {
        // Answers true only for exactly one argument that is an object instance, which shows that
        // the wrapper passed in arrives as the instance it holds.
        return AndroidValue(args.size() == 1 &&
                            std::holds_alternative<std::shared_ptr<AndroidInstance>>(args[0]));
    };
    {
        AndroidJavaClass player(AndroidBridge::PlayerClass);
        auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
        AndroidJavaClass cls("com.example.AssetUtil");
        EXPECT_TRUE(cls.CallStatic<bool>("initialize", activity));
        EXPECT_EQ(activity.Instance(), AndroidBridge::CurrentActivity());
        // The three are player, activity and cls. The block ends before the reset below, so all
        // are released while their classes still exist.
        EXPECT_EQ(AndroidBridge::LiveReferences(), 3);
    }
    // Reset drops the class defined above, so util must not be used from here on; the built-in
    // player class remains available.
    AndroidBridge::Reset();
    EXPECT_EQ(AndroidBridge::FindClass("com.example.AssetUtil"), nullptr);
    EXPECT_NE(AndroidBridge::FindClass(AndroidBridge::PlayerClass), nullptr);
}

TEST_F(AndroidBridgeTest, MovedAndDisposedReferencesCountOnce) {
    {
        AndroidJavaObject a(AndroidBridge::IntentClass, "x");
        // The move hands over the reference without taking another: the count stays 1, and a has
        // nothing left to release.
        AndroidJavaObject b = std::move(a);
        EXPECT_TRUE(a.IsNull());
        EXPECT_EQ(AndroidBridge::LiveReferences(), 1);
        b.Dispose();
        // Disposing again does nothing; a second release would take the count below zero.
        b.Dispose();
        EXPECT_EQ(AndroidBridge::LiveReferences(), 0);
        AndroidJavaObject c(AndroidBridge::IntentClass, "y");
        // Assignment must release "y" and take over "z". A count of 2 would mean the old reference
        // leaked, and 0 that the temporary released what it had given away.
        c = AndroidJavaObject(AndroidBridge::IntentClass, "z");
        EXPECT_EQ(c.Call<std::string>("getAction"), "z");
        EXPECT_EQ(AndroidBridge::LiveReferences(), 1);
    }
    EXPECT_EQ(AndroidBridge::LiveReferences(), 0);
}

// These tests do not use the fixture, so they reset Application themselves at both ends.
TEST(Application, BuildInfoDefaultsAndSettings) {
    Application::Reset();
    EXPECT_EQ(Application::Version(), "0.1.0");
    EXPECT_EQ(Application::Identifier(), "com.zanth.app");
    Application::SetVersion("2.3.4");
    Application::SetIdentifier("org.example.signs");
    EXPECT_EQ(Application::Version(), "2.3.4");
    EXPECT_EQ(Application::Identifier(), "org.example.signs");
    // An empty version restores the default instead of being stored as it is.
    Application::SetVersion("");
    EXPECT_EQ(Application::Version(), "0.1.0");
    Application::Reset();
}

TEST(Application, OpenURLRecordsAndLogsTheText) {
    Application::Reset();
    LogCapture log;
    // The query characters must come through unchanged, and the addresses are listed in the order
    // they were opened.
    Application::OpenURL("https://example.org/privacy?a=1&b=2");
    Application::OpenURL("mailto:help@example.org");
    EXPECT_EQ(Application::OpenedUrls(),
              (std::vector<std::string>{"https://example.org/privacy?a=1&b=2",
                                        "mailto:help@example.org"}));
    EXPECT_TRUE(log.Contains("Open URL: mailto:help@example.org"));
    Application::Reset();
}
