/*
 * Plays the intro and landing scenes the way a player would, with presses, taps and passing time,
 * and checks what is on screen. The camera note follows the result of the latest camera request,
 * so each step sets the phone's next answer before the press that asks. The intro part counts
 * loads of the landing screen, because its timer and a tap can both ask for the same move.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/shell/landing/CameraPermissionNotice.h"
#include "app/shell/landing/IntroSequence.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "tests/app/shell/landing/LandingFixture.h"

namespace shell::test {
namespace {

using engine::Permission;
using engine::PermissionAnswer;
using State = CameraPermissionNotice::State;

class LandingSceneTest : public LandingFixture {
protected:
    static CameraPermissionNotice* Notice() {
        return engine::Engine::FindObjectOfType<CameraPermissionNotice>();
    }
    // Relies on the search finding active objects only: a hidden control counts as not shown even
    // though it still exists in the scene.
    static bool Shown(const char* name) { return engine::SceneObject::Find(name) != nullptr; }
    int landingLoads = 0;
};

TEST_F(LandingSceneTest, TheCameraNoteOffersToAskAgainThenTheSettingsPageAndGoesOnceAllowed) {
    // Has to be set before the load, since the landing screen asks for the camera as it starts.
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Deny);
    h.LoadScene(SceneNames::LandingScreen);
    h.Step(3);
    ASSERT_EQ(Notice()->Current(), State::Denied);
    EXPECT_TRUE(Shown("CameraNote"));
    EXPECT_TRUE(Shown("AskAgainButton"));
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_EQ(Notice()->message->text, CameraPermissionNotice::DeniedText);

    Permission::SetAnswer(Permission::Camera, PermissionAnswer::DenyAndDontAskAgain);
    Press("AskAgainButton");
    EXPECT_EQ(Notice()->Current(), State::DeniedPermanently);
    EXPECT_FALSE(Shown("AskAgainButton"));
    EXPECT_TRUE(Shown("SettingsButton"));
    EXPECT_EQ(Notice()->message->text, CameraPermissionNotice::DeniedPermanentlyText);

    Press("SettingsButton");
    ASSERT_EQ(engine::AndroidBridge::StartedIntents().size(), 1u);
    EXPECT_EQ(engine::AndroidBridge::StartedIntents()[0].action,
              game::LandingPageController::AppDetailsSettingsAction);

    // Allowed in the settings page: the next play finds the camera granted.
    Permission::SetGranted(Permission::Camera, true);
    Press("PlayButton");
    // The press waits 0.2 s while a transition takes about a second, so the landing screen and its
    // note are still there to be read.
    EXPECT_EQ(Notice()->Current(), State::Granted);
    EXPECT_FALSE(Shown("CameraNote"));
    EXPECT_TRUE(StepUntilLoaded(SceneNames::Onboarding));
}

TEST_F(LandingSceneTest, TheIntroMovesOnToTheLandingScreenOnceAtItsEndOrAtATap) {
    h.GetEngine().Scenes().sceneLoaded.Subscribe(
        [this](engine::Scene* scene, engine::LoadSceneMode) {
            if (scene->Name() == SceneNames::LandingScreen) ++landingLoads;
        });
    h.LoadScene(SceneNames::Intro);
    h.StepSeconds(IntroSequence::DefaultDuration - 0.2);
    EXPECT_TRUE(IsLoaded(SceneNames::Intro));
    // 0.2 s short of the end plus 0.4 s puts the clock 0.2 s past it.
    h.StepSeconds(0.4);
    EXPECT_TRUE(IsLoaded(SceneNames::LandingScreen));
    EXPECT_FALSE(IsLoaded(SceneNames::Intro));
    EXPECT_EQ(landingLoads, 1);

    // A tap just before the end: one load all the same.
    landingLoads = 0;
    h.LoadScene(SceneNames::Intro);
    h.StepSeconds(IntroSequence::DefaultDuration - 0.05);
    // The press itself steps 0.2 s, so the intro's own end, 0.05 s away, falls just after the tap.
    // The extra second that follows gives a second load time to show up in the count.
    Press("SkipArea");
    h.StepSeconds(1);
    EXPECT_TRUE(IsLoaded(SceneNames::LandingScreen));
    EXPECT_EQ(landingLoads, 1);

    landingLoads = 0;
    h.LoadScene(SceneNames::Intro);
    h.StepSeconds(0.3);
    h.Click({360, 640});
    h.Step(2);
    EXPECT_TRUE(IsLoaded(SceneNames::LandingScreen)) << "a tap skips the intro";
    EXPECT_EQ(landingLoads, 1);
}

}  // namespace
}  // namespace shell::test
