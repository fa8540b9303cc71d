#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/common/SoundPlayer.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/landing/LandingPageController.h"
#include "engine/core/Engine.h"
#include "engine/platform/android/AndroidJavaObject.h"
#include "tests/app/shell/landing/LandingFixture.h"

namespace shell::test {
namespace {

using engine::Permission;
using engine::PermissionAnswer;
using Landing = game::LandingPageController;
using Names = std::vector<std::string>;

class LandingPageControllerTest : public LandingFixture {
protected:
    // A controller on its own, whose events record their names in `raised`.
    Landing* Bare(bool withEvents = true) {
        auto* controller = h.Create("Landing")->AddComponent<Landing>();
        // Set before the step below, in which the controller starts. It holds back only the
        // permission requests: the start still creates the first-run flag, as the test of play
        // without a start request checks.
        controller->requestOnStart = false;
        if (withEvents) {
            controller->OnPermissionGranted = Recorder("granted");
            controller->OnPermissionDenied = Recorder("denied");
            controller->OnPermissionDeniedPermanently = Recorder("permanently");
        }
        h.Step();
        return controller;
    }
    std::unique_ptr<engine::Event<>> Recorder(std::string name) {
        // The controller owns the event, while the subscriber writes into this fixture. The name
        // is captured by value because the parameter is gone by the time the event is raised.
        auto event = std::make_unique<engine::Event<>>();
        event->Subscribe([this, name] { raised.push_back(name); });
        return event;
    }
    // Names in the order the events were raised. It keeps growing over a test, so a loop over
    // several cases has to clear it.
    Names raised;
};

TEST_F(LandingPageControllerTest, StartTurnsTheMagnifierOnCreatesTheFlagAsksAndBindsTheSound) {
    Permission::SetDefaultAnswer(PermissionAnswer::Grant);
    // Stored as 0 first, so that the 1 expected below can only come from the controller's start.
    h.Prefs().SetInt(Landing::ZoomControlsKey, 0);
    h.LoadScene(SceneNames::LandingScreen);
    h.Step(2);

    EXPECT_EQ(h.Prefs().GetInt(Landing::ZoomControlsKey, -1), 1);
    ASSERT_TRUE(h.Prefs().HasKey(Landing::FirstTimeKey));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(h.Prefs().GetInt(Landing::FirstTimeKey, -1), 0);
    EXPECT_EQ(Permission::Requests(), (Names{Permission::Camera, Permission::PostNotifications}));
    EXPECT_TRUE(engine::LocalNotifications::GetChannel("default_channel").has_value());
    EXPECT_NE(game::SoundPlayer::Bound(), nullptr);
    EXPECT_TRUE(h.Logs().Contains("[CameraPermission] Android: granted."));

    // A later visit keeps the flag the first run has moved on, and turns the magnifier on again.
    h.Prefs().SetInt(Landing::FirstTimeKey, 1);
    h.Prefs().SetInt(Landing::ZoomControlsKey, 0);
    h.LoadScene(SceneNames::LandingScreen);
    h.Step(2);
    EXPECT_EQ(h.Prefs().GetInt(Landing::FirstTimeKey), 1);
    EXPECT_EQ(h.Prefs().GetInt(Landing::ZoomControlsKey), 1);
    // The grant from the first visit still stands because the phone is not reset in between, so
    // this load takes the other branch. The two log lines do not match each other: "Android:
    // granted." is no part of "Android: already granted."
    EXPECT_TRUE(h.Logs().Contains("[CameraPermission] Android: already granted."));
}

// Play picks its way by the first-run flag. With 0 it clears the learned signs and the 12 popped
// bubbles and goes to the onboarding behind bubbles; with 1 it leaves both values alone and goes
// to the menu behind the left wipe.
TEST_F(LandingPageControllerTest, PlayTakesTheFirstRunToTheOnboardingAndLaterRunsToTheMenu) {
    struct Case {
        int firstTime;
        const char* scene;
        const char* effect;
        bool countsCleared;
    };
    for (const Case& c : {Case{0, SceneNames::Onboarding, "bubbles", true},
                          Case{1, SceneNames::MainMenu, "leftWipe", false}}) {
        SCOPED_TRACE(c.scene);
        // Written before the scene loads: the controller's start creates the flag only when it is
        // missing, so this value is the one play reads.
        h.Prefs().SetInt(Landing::FirstTimeKey, c.firstTime);
        h.Prefs().SetString(Landing::SignsLearnedKey, "hello,thanks");
        h.Prefs().SetInt(Landing::BubblesPoppedKey, 12);
        h.LoadScene(SceneNames::LandingScreen);
        h.Step();
        Controller()->PlayGame();

        EXPECT_EQ(h.Prefs().GetString(Landing::SignsLearnedKey, "unset"),
                  c.countsCleared ? "" : "hello,thanks");
        EXPECT_EQ(h.Prefs().GetInt(Landing::BubblesPoppedKey, -1), c.countsCleared ? 0 : 12);
        EXPECT_TRUE(h.Logs().Contains(std::string("[SceneTransition] Loading '") + c.scene +
                                      "' behind " + c.effect + "."));
        ASSERT_TRUE(StepUntilLoaded(c.scene));
        // A load request made during a transition is dropped, so the second case must not begin
        // until the first one's transition has ended.
        h.StepUntil([] { return !SceneTransitionService::Instance().IsTransitioning(); });
    }
}

TEST_F(LandingPageControllerTest, PlayAsksForBothPermissionsEvenWhenTheStartDidNot) {
    // Refusals leave both permissions ungranted, so each press asks for the two of them again: 2 +
    // 2 = 4 requests after two presses.
    Permission::SetDefaultAnswer(PermissionAnswer::Deny);
    Landing* controller = Bare();
    EXPECT_TRUE(Permission::Requests().empty());
    EXPECT_TRUE(h.Prefs().HasKey(Landing::FirstTimeKey));

    controller->PlayGame();
    EXPECT_EQ(Permission::Requests(), (Names{Permission::Camera, Permission::PostNotifications}));
    // A second press during the transition asks again; the load request itself is dropped.
    controller->PlayGame();
    EXPECT_EQ(Permission::Requests().size(), 4u);
    ASSERT_TRUE(StepUntilLoaded(SceneNames::Onboarding));
    EXPECT_EQ(builds[SceneNames::Onboarding], 1);
}

TEST_F(LandingPageControllerTest, EachCameraOutcomeLogsItsLineAndRaisesItsEvents) {
    struct Case {
        const char* name;
        bool grantedBefore;
        PermissionAnswer answer;
        const char* line;
        // Compared as a sequence, so order counts: a refusal for good raises the permanent event
        // first and then the plain denied one.
        Names events;
    };
    // The case granted before is given a Deny answer on purpose: its granted event can then come
    // only from the check made ahead of asking.
    const Case cases[] = {
        {"granted before",
         true,
         PermissionAnswer::Deny,
         "[CameraPermission] Android: already granted.",
         {"granted"}},
        {"user grants",
         false,
         PermissionAnswer::Grant,
         "[CameraPermission] Android: granted.",
         {"granted"}},
        {"user denies",
         false,
         PermissionAnswer::Deny,
         "[CameraPermission] Android: denied.",
         {"denied"}},
        {"user denies for good",
         false,
         PermissionAnswer::DenyAndDontAskAgain,
         "[CameraPermission] Android: denied permanently (Don't Ask Again).",
         {"permanently", "denied"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes first because it would wipe the grant and the answer set below. Events
        // and log are emptied too, or a line left by an earlier case could satisfy this one.
        ResetPhone();
        raised.clear();
        h.Logs().Clear();
        Permission::SetGranted(Permission::Camera, c.grantedBefore);
        Permission::SetAnswer(Permission::Camera, c.answer);
        Landing* controller = Bare();

        controller->RequestCameraPermission();
        // Granted already: raised in the request itself; otherwise the answer comes a frame later.
        EXPECT_EQ(raised.empty(), !c.grantedBefore);
        h.Step();
        EXPECT_EQ(raised, c.events);
        EXPECT_TRUE(h.Logs().Contains(c.line));
        EXPECT_EQ(controller->HasCameraPermission(),
                  c.answer == PermissionAnswer::Grant || c.grantedBefore);
        engine::Engine::DestroyImmediate(controller->GetSceneObject());
    }
}

TEST_F(LandingPageControllerTest, UnsetEventsAndAnswersAfterTheScreenHasGoneAreSkipped) {
    // This answer leads to two events, permanent and denied, so one request covers both being
    // unset.
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::DenyAndDontAskAgain);
    Landing* controller = Bare(/*withEvents=*/false);
    controller->RequestCameraPermission();
    h.Step();
    EXPECT_TRUE(h.Logs().Contains("[CameraPermission] Android: denied permanently"));

    // The user answers only after the landing screen was left.
    ResetPhone();
    h.Logs().Clear();
    Permission::SetGranted(Permission::Camera, false);
    std::function<void(PermissionAnswer)> answer;
    // Keeps the callback instead of answering, which lets the test give the answer after the
    // controller has been destroyed. The callback must then do nothing: no log line, no event, no
    // error.
    Permission::SetPrompt([&](const std::string&, bool, std::function<void(PermissionAnswer)> a) {
        answer = std::move(a);
    });
    controller = Bare();
    controller->RequestCameraPermission();
    ASSERT_TRUE(answer);
    engine::Engine::DestroyImmediate(controller->GetSceneObject());
    answer(PermissionAnswer::Grant);
    h.Step(2);
    EXPECT_FALSE(h.Logs().Contains("[CameraPermission] Android: granted."));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Error, ""));
}

TEST_F(LandingPageControllerTest, OpenAppSettingsOpensThisAppsDetailsPageAndReleasesEverything) {
    engine::Application::SetIdentifier("org.example.signs");
    Landing* controller = Bare();
    controller->OpenAppSettings();
    const auto started = engine::AndroidBridge::StartedIntents();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(started[0].data, "package:org.example.signs");
    // The count of held Java references has to return to 0 after a normal run and also, below,
    // when the exception leaves the method halfway.
    EXPECT_EQ(engine::AndroidBridge::LiveReferences(), 0);

    // A phone without the page: the failure ends the action, with nothing left held.
    engine::AndroidBridge::FailStartActivity("android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_THROW(controller->OpenAppSettings(), engine::AndroidJavaException);
    EXPECT_EQ(engine::AndroidBridge::LiveReferences(), 0);
}

}  // namespace
}  // namespace shell::test
