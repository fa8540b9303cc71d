// The settings panel built from its template: the gear opens it and its close button hides it,
// the version label, the tutorial replays and scene loads behind the transition, the links and the
// contact address, and the notification settings page with its fallback, each reached by touch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/settings/AppLinks.h"
#include "app/shell/settings/SettingsController.h"
#include "app/shell/settings/SettingsTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/platform/android/Application.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace shell {
namespace {

using engine::AndroidBridge;
using engine::Application;

// Fixture with the settings scene already loaded and one frame old. The panel starts hidden, and
// settings stays null until OpenPanel has found the controller.
class SettingsTest : public ::testing::Test {
protected:
    // The bridge and the application keep static state, so both are reset before and after every
    // test; otherwise a recorded intent, an opened address or a refused action would reach the
    // next one. The scene names must be registered before LoadScene can use them.
    void SetUp() override {
        AndroidBridge::Reset();
        Application::Reset();
        engine::Screen::SetSize(720, 1280);
        h.RegisterScene("Settings", [](engine::Scene& scene) {
            SettingsTemplates::Build(*scene.CreateObject("Settings"));
        });
        for (const char* name : {SceneNames::LevelPractice, SceneNames::Stories})
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name); });
        h.LoadScene("Settings");
        h.Step();
    }
    void TearDown() override {
        AndroidBridge::Reset();
        Application::Reset();
    }

    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle whatever the pivot. The
    // cast requires an object laid out with a RectTransform.
    static engine::Vec2 Centre(const engine::SceneObject* object) {
        const auto c =
            static_cast<engine::RectTransform*>(object->GetTransform())->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Find does not return a hidden object, as the checks on SettingsPanel show, so a row can only
    // be tapped while the panel is open. A failed ASSERT leaves this helper, not the calling test.
    void Click(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on screen";
        h.Click(Centre(object));
    }
    // Call this before using settings, and again after each scene load, because the controller
    // belongs to the scene that was loaded.
    void OpenPanel() {
        Click("SettingsButton");
        h.Step();
        settings = engine::Engine::FindObjectOfType<SettingsController>();
        ASSERT_NE(settings, nullptr);
    }
    [[nodiscard]] bool Loaded(const char* scene) { return h.GetEngine().Scenes().IsLoaded(scene); }

    engine::testing::Harness h;
    SettingsController* settings = nullptr;
};

TEST_F(SettingsTest, GearOpensThePanelWithTheVersionAndCloseHidesIt) {
    // The scene is already up at this point, so the label cannot have been filled with this
    // version at load time.
    Application::SetVersion("2.3.4");
    EXPECT_EQ(engine::SceneObject::Find("SettingsPanel"), nullptr) << "hidden until asked for";
    OpenPanel();
    EXPECT_EQ(settings->versionText->text, "Version 2.3.4");
    Click("CloseButton");
    h.Step();
    EXPECT_EQ(engine::SceneObject::Find("SettingsPanel"), nullptr);
    // A second opening shows that closing leaves the panel usable and its label filled.
    OpenPanel();
    EXPECT_EQ(settings->versionText->text, "Version 2.3.4");
}

TEST_F(SettingsTest, TutorialRowsStoreTheirLevelAndOpenThePractice) {
    struct Case {
        const char* row;
        int level;
    };
    // Each round reloads the settings scene, since the round before ended in the practice scene
    // with the settings unloaded.
    for (const Case c : {Case{"HowToPlay", 1}, Case{"HowToPlaySigning", 2}}) {
        SCOPED_TRACE(c.row);
        h.LoadScene("Settings");
        h.Step();
        OpenPanel();
        Click(c.row);
        // Checked before the wait, so the level has to be stored by the tap and not by the scene
        // that opens later. The default of 0 matches neither level, so a missing key fails.
        EXPECT_EQ(h.Prefs().GetInt("last_selected_level", 0), c.level);
        EXPECT_EQ(SceneTransitionService::Instance().TargetScene(), SceneNames::LevelPractice);
        // The scene checks below mean nothing halfway through a transition, hence ASSERT.
        ASSERT_TRUE(
            h.StepUntil([&] { return !SceneTransitionService::Instance().IsTransitioning(); }));
        EXPECT_TRUE(Loaded(SceneNames::LevelPractice));
        EXPECT_FALSE(Loaded("Settings"));
    }
}

TEST_F(SettingsTest, OtherNamesAreScenesOfTheirOwnAndWriteNothing) {
    OpenPanel();
    // Another letter case is no tutorial: a scene of that name, which does not exist.
    settings->LoadScene("zanthhowtoplay");
    EXPECT_FALSE(SceneTransitionService::Instance().IsTransitioning());
    // HasKey also catches a default value being written, which GetInt with a fallback would hide.
    EXPECT_FALSE(h.Prefs().HasKey("last_selected_level"));

    settings->LoadScene(SceneNames::Stories);
    EXPECT_EQ(SceneTransitionService::Instance().TargetScene(), SceneNames::Stories);
    ASSERT_TRUE(h.StepUntil([&] { return Loaded(SceneNames::Stories); }));
    EXPECT_FALSE(h.Prefs().HasKey("last_selected_level"));
}

// The rows open the app's own addresses, kept in AppLinks.
TEST_F(SettingsTest, LinkRowsOpenTheAppsOwnAddresses) {
    OpenPanel();
    for (const char* row : {"Privacy", "Terms", "Contact"}) {
        Click(row);
        h.Step();
    }
    // The literals pin the addresses themselves, in the order of the taps, while the comparison
    // after it ties them to the constants. Changing a constant alone breaks the first check.
    EXPECT_EQ(Application::OpenedUrls(),
              (std::vector<std::string>{"https://zanth.app/privacy", "https://zanth.app/terms",
                                        "mailto:support@zanth.app"}));
    EXPECT_EQ(
        Application::OpenedUrls(),
        (std::vector<std::string>{AppLinks::PrivacyUrl, AppLinks::TermsUrl, AppLinks::ContactUrl}));
}

TEST_F(SettingsTest, NotificationRowOpensTheAppsNotificationSettings) {
    Application::SetIdentifier("org.example.signs");
    OpenPanel();
    // Counted once the panel is open, so the final comparison covers just what the tap creates and
    // releases.
    const int references = AndroidBridge::LiveReferences();
    Click("NotificationSettings");
    h.Step();
    const auto started = AndroidBridge::StartedIntents();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.settings.APP_NOTIFICATION_SETTINGS");
    EXPECT_EQ(started[0].data, "");
    ASSERT_EQ(started[0].extras.size(), 3u);
    // The order matters, as the loop compares index by index. The package goes out under two keys,
    // because older Android releases read app_package and app_uid instead of the provider extra.
    const std::pair<std::string, engine::AndroidValue> expected[] = {
        {"android.provider.extra.APP_PACKAGE", std::string("org.example.signs")},
        {"app_package", std::string("org.example.signs")},
        {"app_uid", AndroidBridge::DesktopUid}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(started[0].extras[i].first, expected[i].first);
        EXPECT_EQ(started[0].extras[i].second, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(AndroidBridge::LiveReferences(), references) << "every reference released";
}

TEST_F(SettingsTest, RefusedNotificationPageFallsBackToTheAppDetails) {
    OpenPanel();
    const int references = AndroidBridge::LiveReferences();
    // The refused start leaves no entry among the started intents, which is why a single one, the
    // fallback, is expected below.
    AndroidBridge::FailStartActivity(SettingsController::NotificationSettingsAction);
    settings->OpenNotificationSettings();
    const auto started = AndroidBridge::StartedIntents();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(started[0].data, "package:" + Application::Identifier());
    EXPECT_EQ(AndroidBridge::LiveReferences(), references);

    // A refused fallback is not caught here; the references go all the same.
    AndroidBridge::FailStartActivity(SettingsController::AppDetailsAction);
    // The first refusal is still in force, so this call fails at the notification page and then at
    // the details page, and the second exception reaches the caller.
    EXPECT_THROW(settings->OpenNotificationSettings(), engine::AndroidJavaException);
    EXPECT_EQ(AndroidBridge::LiveReferences(), references);
}

}  // namespace
}  // namespace shell
