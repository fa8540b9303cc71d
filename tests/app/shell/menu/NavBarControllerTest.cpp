// The main menu's bar over four stand-in tab scenes: the stored tab reopened, tab switches loading
// and unloading the tab scenes beside the menu, the icons following, and the unlock-all action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/common/SpriteSwapper.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/menu/MainMenuScene.h"
#include "app/shell/menu/NavBarController.h"
#include "app/shell/menu/ScreenController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace shell::test {
namespace {

// The order is shared by the whole fixture: index 0 is home, 1 dictionary, 2 stories and 3 quiz in
// Loaded(), in Selected() and in the expected vectors below. A tab moved here has to move in all
// of them.
const std::vector<std::string> TabScenes{SceneNames::LevelSelect, SceneNames::Dictionary,
                                         SceneNames::Stories, SceneNames::Quiz};

class NavBarTest : public ::testing::Test {
protected:
    // Each tab scene has to be registered before the menu first loads one. GameScreen is there for
    // the test that leaves the menu and comes back.
    void SetUp() override {
        MainMenuScene::Register(h.GetEngine());
        for (const std::string& name : TabScenes)
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name + "Root"); });
        h.RegisterScene(SceneNames::GameScreen, [](engine::Scene& s) { s.CreateObject("Game"); });
    }

    // Steps three frames so that the menu's start and the tab scene it loads beside itself have
    // both settled before anything is read. The bar is looked up again on each call because a
    // single load destroys the previous menu, and the old pointer with it.
    void OpenMenu() {
        h.LoadScene(SceneNames::MainMenu);
        h.Step(3);
        bar = engine::SceneObject::Find("NavBar")->GetComponent<NavBarController>();
    }

    // How many copies of each tab scene are loaded, in TabScenes order.
    std::vector<int> Loaded() {
        // Counts copies instead of noting presence, so a map loaded twice shows as {2, 0, 0, 0}.
        // Scenes outside TabScenes, such as the menu itself, are not counted.
        std::vector<int> counts(TabScenes.size(), 0);
        for (engine::Scene* scene : h.GetEngine().Scenes().LoadedScenes())
            for (size_t i = 0; i < TabScenes.size(); ++i)
                if (scene->Name() == TabScenes[i]) ++counts[i];
        return counts;
    }

    // Which icons show their selected sprite, in TabScenes order.
    std::vector<bool> Selected() const {
        std::vector<bool> shown;
        // The buttons must stay in TabScenes order, or a correct selection would be reported at
        // the wrong index.
        for (engine::SceneObject* button : {bar->homeButton.Get(), bar->dictionaryButton.Get(),
                                            bar->storiesButton.Get(), bar->quizButton.Get()}) {
            auto* swapper = button->GetComponent<game::SpriteSwapper>();
            // Judged by the sprite the image holds now, so it checks what would be drawn and not a
            // flag kept by the bar.
            shown.push_back(swapper->GetImage()->sprite == swapper->enabledSprite);
        }
        return shown;
    }

    std::string StoredTab() { return h.Prefs().GetString(NavBarController::LastSelectedTabKey); }

    engine::Harness h;
    NavBarController* bar = nullptr;
};

TEST_F(NavBarTest, FirstStartStoresHomeAndOpensTheMap) {
    ASSERT_FALSE(h.Prefs().HasKey(NavBarController::LastSelectedTabKey));
    // With no key stored, the start itself writes "home" and then opens the map, which the next
    // two checks see separately.
    OpenMenu();
    EXPECT_EQ(StoredTab(), "home");
    EXPECT_EQ(Loaded(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(h.GetEngine().Scenes().IsLoaded(SceneNames::MainMenu));
}

TEST_F(NavBarTest, StartReopensTheStoredTab) {
    const std::vector<std::string> keys{"home", "dictionary", "stories", "quiz"};
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        h.Prefs().SetString(NavBarController::LastSelectedTabKey, keys[i]);
        // Each pass reloads the menu over the one from the pass before. The second pass expects
        // {0, 1, 0, 0}, so a map left over from the first would fail it as {1, 1, 0, 0}.
        OpenMenu();
        std::vector<int> loaded(4, 0);
        std::vector<bool> selected(4, false);
        loaded[i] = 1;
        selected[i] = true;
        EXPECT_EQ(Loaded(), loaded);
        EXPECT_EQ(Selected(), selected);
        EXPECT_EQ(StoredTab(), keys[i]);
    }
}

TEST_F(NavBarTest, ReturningToTheMenuReopensTheLastTabOpened) {
    OpenMenu();
    bar->OnStories();
    h.Step(3);
    h.LoadScene(SceneNames::GameScreen);  // a single load replaces the menu and its tab
    h.Step(2);
    // The tab scene was loaded beside the menu and has to go with it; a stories scene left behind
    // would make the later count 2.
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 0, 0, 0}));
    OpenMenu();
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false}));
}

// The stored key is matched exactly: a capital, a trailing space or a scene's own name all miss.
// Unlike a missing key, such a value is neither replaced by "home" nor opened as the map.
TEST_F(NavBarTest, AStoredValueThatIsNoTabKeyOpensNothing) {
    for (const char* stored : {"Home", "HOME", "home ", "", "levels", "LevelSelect"}) {
        SCOPED_TRACE(std::string("'") + stored + "'");
        h.Prefs().SetString(NavBarController::LastSelectedTabKey, stored);
        OpenMenu();
        EXPECT_EQ(Loaded(), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(StoredTab(), stored);
    }
}

TEST_F(NavBarTest, EachTabActionLoadsItsSceneAndUnloadsTheOthers) {
    OpenMenu();
    // Pairs the key expected in the preferences with the tab's index in TabScenes, which picks
    // both the action to call and the expected vectors.
    struct Case {
        const char* key;
        size_t index;
    };
    // Every tab in turn, ending where it started, so every scene is both loaded and unloaded.
    const std::vector<Case> cases{
        {"stories", 2}, {"home", 0}, {"quiz", 3}, {"dictionary", 1}, {"home", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        switch (c.index) {
            case 0:
                bar->OnHome();
                break;
            case 1:
                bar->OnDictionary();
                break;
            case 2:
                bar->OnStories();
                break;
            default:
                bar->OnQuiz();
                break;
        }
        h.Step(3);
        std::vector<int> loaded(4, 0);
        std::vector<bool> selected(4, false);
        loaded[c.index] = 1;
        selected[c.index] = true;
        EXPECT_EQ(Loaded(), loaded);
        EXPECT_EQ(Selected(), selected);
        EXPECT_EQ(StoredTab(), c.key);
    }
}

TEST_F(NavBarTest, TheTabButtonsRunTheirActions) {
    OpenMenu();
    // Goes through the button's click event, where the other tests call the bar's methods
    // directly, so this is the check that the buttons are wired to the right actions.
    bar->dictionaryButton->GetComponent<engine::Button>()->onClick.Invoke();
    h.Step(3);
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 0, 0}));
    bar->homeButton->GetComponent<engine::Button>()->onClick.Invoke();
    h.Step(3);
    EXPECT_EQ(Loaded(), (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(NavBarTest, PressingTheOpenTabLoadsAndWritesNothing) {
    OpenMenu();
    // Changed behind the bar's back: a press of the open tab must not write it back.
    h.Prefs().SetString(NavBarController::LastSelectedTabKey, "quiz");
    // Home is still the open tab, although the preferences now say "quiz". The bar has to go by
    // the tab it opened and not by the stored key, or this press would load a second map or store
    // "home" again.
    bar->OnHome();
    h.Step(3);
    EXPECT_EQ(Loaded(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(StoredTab(), "quiz");
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(NavBarTest, UnloadScenesIgnoresASceneThatIsNotLoaded) {
    OpenMenu();
    bar->UnloadScenes(SceneNames::Stories);
    bar->UnloadScenes("NoSuchScene");
    // The one loaded tab is unloaded last, so the zeros below come from this call, while the two
    // calls before it had nothing to remove.
    bar->UnloadScenes(SceneNames::LevelSelect);
    h.Step(3);
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(h.GetEngine().Scenes().IsLoaded(SceneNames::MainMenu));
}

TEST_F(NavBarTest, UnlockAllAddsAFreshMapAndUnloadsTheOtherTabs) {
    OpenMenu();
    // Stored behind the bar's back so that the "home" expected at the end can come only from
    // UnlockAllLevels.
    h.Prefs().SetString(NavBarController::LastSelectedTabKey, "stories");
    // Loaded straight through the scene manager, so the bar did not open these three itself and
    // still has to unload them.
    for (const char* other : {SceneNames::Dictionary, SceneNames::Stories, SceneNames::Quiz})
        h.GetEngine().Scenes().LoadScene(other, engine::LoadSceneMode::Additive);
    h.Step(1);
    ASSERT_EQ(Loaded(), (std::vector<int>{1, 1, 1, 1}));

    bar->UnlockAllLevels();
    h.Step(3);
    EXPECT_EQ(h.Prefs().GetInt(NavBarController::NextLevelKey), 218);
    EXPECT_EQ(StoredTab(), "home");
    // The map opened at the start stays and a second one is added, 1 + 1 = 2, while the other
    // three counts drop from 1 to 0.
    EXPECT_EQ(Loaded(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));
}

TEST(ScreenController, ShowsOneScreenAndHidesTheOther) {
    engine::Harness h;
    engine::SceneObject* home = h.Create("Home");
    engine::SceneObject* dictionary = h.Create("DictionaryScreen");
    auto* controller = h.Create("Screens")->AddComponent<ScreenController>();
    controller->homeScreen = home;
    controller->dictionaryScreen = dictionary;

    controller->ShowDictionary();
    EXPECT_FALSE(home->ActiveSelf());
    EXPECT_TRUE(dictionary->ActiveSelf());
    controller->ShowHome();
    EXPECT_TRUE(home->ActiveSelf());
    EXPECT_FALSE(dictionary->ActiveSelf());

    controller->dictionaryScreen = nullptr;  // a missing screen is skipped
    controller->ShowDictionary();
    // Home was shown just before, so it being hidden proves the call still does its other half
    // when the screen to show is null.
    EXPECT_FALSE(home->ActiveSelf());
}

}  // namespace
}  // namespace shell::test
