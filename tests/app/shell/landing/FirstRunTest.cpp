// The whole app from its first start on an empty preference store: the intro, the landing screen
// with the system's permission dialogs answered on screen, the onboarding pages, the main menu with
// the level map at level 1 under its tour; then a second start from the same store, which goes from
// the landing screen to the main menu and opens the map at the frontier. Every screen is drawn
// offscreen at 720 x 1280 and saved under "first_run/" in the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/landing/CameraPermissionNotice.h"
#include "app/shell/landing/LandingPageController.h"
#include "app/shell/onboarding/LevelSelectTutorialController.h"
#include "app/shell/onboarding/OnboardingController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/android/Permission.h"
#include "engine/platform/android/PermissionDialog.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/game/levelscenes/GameSceneRig.h"
#include "tests/app/shell/landing/LandingFixture.h"

namespace shell::test {
namespace {

namespace fs = std::filesystem;
using engine::Permission;
using engine::PermissionDialog;
using Tour = LevelSelectTutorialController;

// One start of the app: the whole app in a rig whose preference store is the file of the run.
class AppStart {
public:
    explicit AppStart(const fs::path& prefsFile) : rig_(/*wholeApp=*/true, 720, 1280) {
        engine::PreferenceStore::SetDefault(engine::PreferenceStore::Open(prefsFile));
        // A phone the app was just installed on: nothing allowed, the system asks on screen.
        ResetPhone();
        Permission::SetGranted(Permission::Camera, false);
        Permission::SetGranted(Permission::PostNotifications, false);
        PermissionDialog::Install();
        rig_.StopDrawing();
    }
    ~AppStart() {
        H().GetEngine().Scenes().DestroyAll();
        ResetPhone();
    }

    engine::testing::Harness& H() { return rig_.H(); }
    engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Default(); }
    bool IsLoaded(const char* scene) { return H().GetEngine().Scenes().IsLoaded(scene); }
    // Steps until the scene is loaded and no transition runs.
    bool Reach(const char* scene) {
        return H().StepUntil(
            [&] {
                return IsLoaded(scene) && !SceneTransitionService::Instance().IsTransitioning();
            },
            600);
    }
    void Press(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        rig_.Press(object);
        // Buttons take no second press within half a second of the first.
        H().StepSeconds(0.4);
    }
    // Draws one frame and saves it.
    void Shot(const std::string& name) {
        rig_.ResumeDrawing();
        H().Step();
        const fs::path dir = fs::path(ZANTH_BINARY_DIR) / "first_run";
        fs::create_directories(dir);
        EXPECT_TRUE(rig_.Context()->SaveScreenshot((dir / (name + ".png")).string())) << name;
        rig_.StopDrawing();
    }
    // Whether the centre of the object's rectangle lies inside the map's visible viewport.
    bool InView(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        engine::SceneObject* viewport = engine::SceneObject::Find("Viewport");
        if (!object || !viewport) return false;
        const auto c =
            static_cast<engine::RectTransform*>(object->GetTransform())->GetWorldCorners();
        const auto v =
            static_cast<engine::RectTransform*>(viewport->GetTransform())->GetWorldCorners();
        const float y = (c[0].y + c[2].y) / 2;
        return y > v[0].y && y < v[2].y;
    }
    static engine::ScrollRect* Map() {
        engine::SceneObject* view = engine::SceneObject::Find("ScrollView");
        return view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    }

private:
    game::testing::GameSceneRig rig_;
};

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("zanth-first-run-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        prefsFile = folder / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path prefsFile;
};

TEST_F(FirstRunTest, IntroLandingPermissionsOnboardingThenTheMapTourAndASecondStartAtTheFrontier) {
    {
        AppStart app(prefsFile);
        ASSERT_FALSE(app.Prefs().HasKey("FirstTime")) << "an empty store";
        app.H().LoadScene(SceneNames::Intro);
        app.H().StepSeconds(1.2);
        app.Shot("intro");
        ASSERT_TRUE(app.Reach(SceneNames::LandingScreen)) << "the intro moves on by itself";

        // The landing screen asks for the camera, then for the notifications.
        ASSERT_TRUE(app.H().StepUntil([] { return PermissionDialog::Shown() != nullptr; }, 10));
        EXPECT_EQ(PermissionDialog::Shown()->PermissionName(), Permission::Camera);
        app.Shot("landing_camera_dialog");
        app.Press("AllowButton");
        ASSERT_NE(PermissionDialog::Shown(), nullptr);
        EXPECT_EQ(PermissionDialog::Shown()->PermissionName(), Permission::PostNotifications);
        app.Shot("landing_notifications_dialog");
        app.Press("DontAllowButton");
        EXPECT_EQ(PermissionDialog::Shown(), nullptr);
        EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Camera));
        EXPECT_TRUE(app.H().Logs().Contains("[CameraPermission] Android: granted."));
        EXPECT_EQ(app.Prefs().GetInt("FirstTime", -1), 0);
        EXPECT_EQ(app.Prefs().GetInt("zoom_controls"), 1);
        app.Shot("landing");

        // Play asks again: the camera is granted already, the notifications get their second and
        // last dialog. A first run goes on to the onboarding.
        app.Press("PlayButton");
        ASSERT_NE(PermissionDialog::Shown(), nullptr);
        EXPECT_TRUE(PermissionDialog::Shown()->RefusalIsFinal());
        app.Press("DontAllowButton");
        EXPECT_TRUE(app.H().Logs().Contains("[CameraPermission] Android: already granted."));
        ASSERT_TRUE(app.Reach(SceneNames::Onboarding));
        EXPECT_EQ(app.Prefs().GetString("SignsLearned", "unset"), "");
        EXPECT_EQ(app.Prefs().GetInt("BubblesPopped", -1), 0);
        app.Shot("onboarding_welcome");

        auto* pager = engine::Engine::FindObjectOfType<OnboardingController>();
        ASSERT_NE(pager, nullptr);
        for (const char* page :
             {"onboarding_how_to_play", "onboarding_signing", "onboarding_ready"}) {
            app.Press("PageRightButton");
            ASSERT_TRUE(app.H().StepUntil([&] { return !pager->IsScrolling(); }, 240));
            app.H().StepSeconds(0.5);  // the page's clip shows a few frames
            app.Shot(page);
        }

        // The last page's way to the menu: the map opens on its tour, at the top with level 1.
        app.Press("MainMenuButton");
        ASSERT_TRUE(app.Reach(SceneNames::MainMenu));
        ASSERT_TRUE(app.H().StepUntil([&] { return app.IsLoaded(SceneNames::LevelSelect); }, 60));
        app.H().Step(15);
        auto* tour = engine::Engine::FindObjectOfType<Tour>();
        ASSERT_NE(tour, nullptr) << "the tour shows on a first run";
        ASSERT_NE(AppStart::Map(), nullptr);
        EXPECT_EQ(AppStart::Map()->VerticalNormalizedPosition(), 1);
        EXPECT_TRUE(app.InView("LevelButton1"));
        EXPECT_TRUE(app.H().Logs().Contains("FirstTime: 0"));
        app.Shot("map_tour_welcome");

        app.Press("ShowMeButton");
        app.Shot("map_tour_regular_level");
        app.Press("NextButton");
        app.Shot("map_tour_signing_level");
        app.Press("NextButton");
        EXPECT_EQ(tour->achievments ? tour->achievments->sortingOrder : -1,
                  Tour::AchievementsAboveOverlay)
            << "the achievements header comes above the tour";
        app.Shot("map_tour_achievements");
        app.Press("NextButton");
        EXPECT_FALSE(tour->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(app.Prefs().GetInt("FirstTime"), 1);
        app.Shot("map_after_tour");

        // The player gets on to level 7 before the app is closed.
        app.Prefs().SetInt("next_level", 7);
    }
    {
        AppStart app(prefsFile);
        // The stand-in forgets answers between runs; this time the camera is allowed at once.
        Permission::SetAnswer(Permission::Camera, engine::PermissionAnswer::Grant);
        Permission::SetAnswer(Permission::PostNotifications, engine::PermissionAnswer::Deny);
        app.H().LoadScene(SceneNames::Intro);
        app.H().StepSeconds(0.3);
        app.H().Click({360, 640});  // a tap skips the intro
        ASSERT_TRUE(app.Reach(SceneNames::LandingScreen));
        app.H().Step(2);
        app.Press("PlayButton");
        EXPECT_TRUE(
            app.H().Logs().Contains("[SceneTransition] Loading 'MainMenu' behind leftWipe."));
        EXPECT_FALSE(app.H().Logs().Contains("Loading 'Onboarding'"));
        ASSERT_TRUE(app.Reach(SceneNames::MainMenu));
        ASSERT_TRUE(app.H().StepUntil([&] { return app.IsLoaded(SceneNames::LevelSelect); }, 60));
        app.H().StepSeconds(1);
        EXPECT_EQ(engine::Engine::FindObjectOfType<Tour>(), nullptr)
            << "no tour after the first run";
        EXPECT_TRUE(app.H().Logs().Contains("FirstTime: 1"));
        EXPECT_TRUE(app.InView("LevelButton7")) << "the map opens at the frontier";
        EXPECT_FALSE(app.InView("LevelButton1"));
        app.Shot("second_start_map");
    }
}

}  // namespace
}  // namespace shell::test
