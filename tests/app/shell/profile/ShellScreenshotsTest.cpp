// The shell's screens in the whole app, drawn offscreen on a phone-sized screen (720 x 1280) and
// saved in the build folder: the level map opened at a frontier of 12 ("map_frontier_12.png"),
// the profile panel ("profile.png"), the sign of the day's card ("sign_of_the_day_card.png") and
// the settings panel ("settings.png"), each reached by presses as a player makes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/shell/levels/LevelButton.h"
#include "app/shell/mapscroll/ScrollToLevel.h"
#include "app/shell/profile/ProfileController.h"
#include "app/shell/settings/SettingsController.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/android/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/app/game/levelscenes/GameSceneRig.h"

namespace shell::test {
namespace {

class ShellScreenshotsTest : public ::testing::Test {
protected:
    ShellScreenshotsTest() : rig(/*wholeApp=*/true, 720, 1280) {}

    void Save(const char* name) {
        const auto file = std::filesystem::path(ZANTH_BINARY_DIR) / name;
        EXPECT_TRUE(rig.Context()->SaveScreenshot(file.string())) << file;
    }
    engine::SceneObject* Named(const char* name) { return engine::SceneObject::Find(name); }

    game::testing::GameSceneRig rig;
};

TEST_F(ShellScreenshotsTest, MapAtTheFrontierProfileSignCardAndSettings) {
    if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
    engine::PreferenceStore& prefs = rig.Prefs();
    prefs.SetInt("FirstTime", 1);
    prefs.SetInt("next_level", 12);
    for (int level = 1; level < 12; ++level)
        prefs.SetInt("level_stars_" + std::to_string(level), 1 + level % 3);
    prefs.SetString("SignsLearned", ",cat,dog,apple,ball,bird,fish,happy,mommy");
    prefs.SetInt("BubblesPopped", 1284);
    prefs.SetInt("LevelStreakCount", 3);
    prefs.SetString("LastLevelCompletedDate", "2026-03-01");  // yesterday: the streak runs
    prefs.SetString("SignOfTheDay", "cat");
    prefs.SetString("SignOfTheDayDate", "2026-03-02");

    rig.H().LoadScene("MainMenu");
    ASSERT_TRUE(rig.H().StepUntil(
        [&] { return rig.H().GetEngine().Scenes().IsLoaded("LevelSelect"); }, 120));
    rig.H().Step(40);
    auto* scrolling = engine::Engine::FindObjectOfType<ScrollToLevel>();
    ASSERT_NE(scrolling, nullptr);
    ASSERT_NE(scrolling->targetButton.Get(), nullptr);
    EXPECT_EQ(scrolling->targetButton->NumLevel, 12);
    auto* profile = engine::Engine::FindObjectOfType<ProfileController>(true);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->levelCompleteStreakText2->text, "3");
    EXPECT_EQ(profile->headerSignsLearnedText->text, "8");
    Save("map_frontier_12.png");
    // A pixel of the navigation bar beside its first tab (rows run bottom-up).
    auto barPixel = [&] {
        const engine::Rgba8 p = rig.Context()->ReadPixels().At(4, 4);
        return p.r + p.g + p.b;
    };
    const int barBefore = barPixel();

    rig.Press(Named("ProfileButton"));
    rig.H().StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Named("ProfilePanel")->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(profile->signOfTheDayText->text, "Cat");
    Save("profile.png");
    EXPECT_LT(barPixel(), barBefore * 3 / 4) << "the bar shows dimmed under the panel's backdrop";

    rig.Press(Named("WatchButton"));
    rig.H().StepSeconds(0.5);
    auto* card = engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sign, "cat");
    Save("sign_of_the_day_card.png");
    card->CloseCanvas();
    rig.H().Step();

    profile->HideProfile();
    rig.H().StepSeconds(0.4);
    rig.Press(Named("SettingsButton"));
    rig.H().Step(2);
    auto* settings = engine::Engine::FindObjectOfType<SettingsController>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->versionText->text, "Version " + engine::Application::Version());
    Save("settings.png");
    // The scenes go before the context their textures live in.
    rig.H().GetEngine().Scenes().DestroyAll();
}

}  // namespace
}  // namespace shell::test
