// The level map's panels in the whole app, opened from the main menu by presses as a player makes
// them: while open they cover the navigation bar (a press on a tab reaches nothing), the back key
// closes them one at a time, the topmost first, and once closed the bar takes presses again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/menu/NavBarController.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/app/game/levelscenes/GameSceneRig.h"

namespace shell::test {
namespace {

engine::SceneObject* Named(const char* name) {
    return engine::SceneObject::Find(name);
}

class PanelsOverTheBar : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing is drawn: the presses and the back key are what is tested.
        rig.StopDrawing();
        rig.Prefs().SetInt("FirstTime", 1);
        rig.H().LoadScene(SceneNames::MainMenu);
        ASSERT_TRUE(rig.H().StepUntil([this] { return Loaded(SceneNames::LevelSelect); }, 120));
        rig.H().Step(10);
    }

    [[nodiscard]] bool Loaded(const char* scene) {
        return rig.H().GetEngine().Scenes().IsLoaded(scene);
    }
    void PressBackKey() {
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, true);
        rig.H().Step();
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, false);
        rig.H().StepSeconds(0.4);
    }
    // Presses the bar's dictionary tab; returns whether the tab opened.
    bool PressDictionaryTab() {
        rig.Press(Named("DictionaryTab"));
        rig.H().Step(3);
        return Loaded(SceneNames::Dictionary);
    }

    game::testing::GameSceneRig rig{/*wholeApp=*/true};
};

// The profile panel fades; it counts as open while it can be seen.
bool ProfileOpen() {
    engine::SceneObject* panel = Named("ProfilePanel");
    return panel && panel->GetComponent<engine::CanvasGroup>()->Alpha() > 0.5f;
}
// The settings panel is switched off when closed, and Find sees active objects only.
bool SettingsOpen() {
    return Named("SettingsPanel") != nullptr;
}

struct PanelCase {
    const char* name;
    const char* openButton;
    std::function<bool()> isOpen;
};

TEST_F(PanelsOverTheBar, APanelCoversTheBarAndTheBackKeyClosesIt) {
    const PanelCase cases[] = {
        {"profile", "ProfileButton", ProfileOpen},
        {"settings", "SettingsButton", SettingsOpen},
    };
    for (const PanelCase& panel : cases) {
        SCOPED_TRACE(panel.name);
        ASSERT_FALSE(panel.isOpen());
        rig.Press(Named(panel.openButton));
        rig.H().StepSeconds(0.4);
        ASSERT_TRUE(panel.isOpen());

        EXPECT_FALSE(PressDictionaryTab()) << "the bar took a press through the panel";
        EXPECT_TRUE(panel.isOpen());
        EXPECT_EQ(rig.Prefs().GetString(NavBarController::LastSelectedTabKey), "home");

        PressBackKey();
        EXPECT_FALSE(panel.isOpen());
        EXPECT_TRUE(engine::BackKeyTarget::Stack().empty());
        EXPECT_TRUE(Loaded(SceneNames::LevelSelect)) << "the press closed the panel only";
    }
    // Closed, neither panel stands in the bar's way.
    EXPECT_TRUE(PressDictionaryTab());
}

TEST_F(PanelsOverTheBar, TheSignCardOverTheProfileClosesFirst) {
    rig.Press(Named("ProfileButton"));
    rig.H().StepSeconds(0.4);
    rig.Press(Named("WatchButton"));
    rig.H().Step();
    ASSERT_NE(engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>(), nullptr);
    EXPECT_FALSE(PressDictionaryTab()) << "the bar took a press through the card";

    PressBackKey();
    EXPECT_EQ(engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>(), nullptr);
    EXPECT_TRUE(ProfileOpen()) << "one press closes one thing";
    PressBackKey();
    EXPECT_FALSE(ProfileOpen());
    // With nothing open the key closes nothing and the map stays.
    PressBackKey();
    EXPECT_TRUE(Loaded(SceneNames::LevelSelect));
    EXPECT_TRUE(PressDictionaryTab());
}

}  // namespace
}  // namespace shell::test
