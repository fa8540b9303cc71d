// The story reader's way back, walked through the real main menu, shelf and reader by pointer and
// key: a book opened from the shelf is the one read, and the back button or the back key returns
// to the tab the reader was opened from, the back key only once nothing is open over the reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/menu/MainMenuScene.h"
#include "app/stories/reader/StoryPlayer.h"
#include "app/stories/reader/StoryPlayerScene.h"
#include "app/stories/shelf/BookButton.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/PhraseList.h"
#include "app/stories/shelf/StoriesController.h"
#include "app/stories/shelf/StoriesScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/android/LocalNotifications.h"
#include "engine/platform/android/Permission.h"
#include "engine/testing/Harness.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/stories/shelf/StoryFolder.h"

namespace stories::test {
namespace {

namespace N = shell::SceneNames;
using Names = std::vector<std::string>;

engine::Vec2 Centre(const engine::Transform* transform) {
    const auto c = static_cast<const engine::RectTransform*>(transform)->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class ReaderWayBack : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LocalNotifications::Reset();
        engine::Permission::Reset();
        engine::Screen::SetSize(720, 1280);
        shell::MainMenuScene::Register(h.GetEngine());
        StoriesScene::Register(h.GetEngine());
        StoryPlayerScene::Register(h.GetEngine());
        for (const char* tab : {N::LevelSelect, N::Dictionary, N::Quiz})
            h.RegisterScene(tab, [tab](engine::Scene& s) { s.CreateObject(tab); });
        folder.AddBook("01_the_cat_who_sat", {"The Cat", 0, 0, {"c0", "c1"}});
        folder.AddBook("02_second", {"Second", 0, 0, {"s0", "s1", "s2"}});
    }
    void TearDown() override {
        engine::LocalNotifications::Reset();
        engine::Permission::Reset();
    }

    // Names of the loaded scenes in load order (the persistent scene left out).
    [[nodiscard]] Names Loaded() {
        Names names;
        for (engine::Scene* scene : h.GetEngine().Scenes().LoadedScenes())
            names.push_back(scene->Name());
        return names;
    }
    // Steps until no transition runs and the scenes it loaded have started.
    void Settle() {
        ASSERT_TRUE(h.StepUntil(
            [] { return !shell::SceneTransitionService::Instance().IsTransitioning(); }));
        h.Step(2);
    }
    void ClickObject(const engine::Transform* transform) {
        ASSERT_NE(transform, nullptr);
        h.Click(Centre(transform));
    }
    void PressBackKey() {
        engine::Input::InjectKey("escape", true);
        h.Step();
        engine::Input::InjectKey("escape", false);
        h.Step();
    }
    // From the menu on the stories tab: taps the book, then the phrase list's read button.
    StoryPlayer* ReadFromTheShelf(const std::string& title) {
        auto* shelf = engine::Engine::FindObjectOfType<StoriesController>();
        if (!shelf) return nullptr;
        h.Step();  // the shelf's grid is laid out
        for (const auto& button : shelf->bookButtons)
            if (button && button->bookObject->title == title)
                h.Click(Centre(button->GetTransform()));
        auto* list = engine::Engine::FindObjectOfType<PhraseList>();
        EXPECT_NE(list, nullptr) << "the book's phrase list opens";
        if (!list) return nullptr;
        ClickObject(list->GetTransform()->Find("ReadButton"));
        Settle();
        return engine::Engine::FindObjectOfType<StoryPlayer>();
    }

    StoryFolder folder;
    engine::testing::Harness h;
};

TEST_F(ReaderWayBack, TheBackButtonAndTheBackKeyReturnToTheShelfTheBookWasOpenedFrom) {
    for (const std::string way : {"button", "back key"}) {
        SCOPED_TRACE(way);
        h.Prefs().SetString("last_selected_nav_tab", "stories");
        h.LoadScene(N::MainMenu);
        h.Step(2);
        ASSERT_EQ(Loaded(), (Names{N::MainMenu, N::Stories}));

        StoryPlayer* reader = ReadFromTheShelf("Second");
        ASSERT_NE(reader, nullptr);
        ASSERT_EQ(Loaded(), (Names{N::StoryPlayer}));
        EXPECT_EQ(reader->bookObject->title, "Second") << "the book chosen, not the scene's own";
        EXPECT_EQ(reader->pageText->text, "s0");
        ClickObject(reader->GetTransform()->Find("Controls/NextButton"));
        EXPECT_EQ(reader->pageText->text, "s1") << "a book reached by level turns freely";

        if (way == "button")
            ClickObject(reader->GetTransform()->Find("BackButton"));
        else
            PressBackKey();
        EXPECT_EQ(shell::SceneTransitionService::Instance().TargetScene(), N::MainMenu);
        Settle();
        EXPECT_EQ(Loaded(), (Names{N::MainMenu, N::Stories}));

        // Back on the shelf, the book read is listed as being read.
        auto* shelf = engine::Engine::FindObjectOfType<StoriesController>();
        ASSERT_NE(shelf, nullptr);
        shelf->FilterBooksByReading();
        Names reading;
        for (const auto& button : shelf->bookButtons)
            if (button->GetSceneObject()->ActiveSelf())
                reading.push_back(button->bookObject->title);
        EXPECT_EQ(reading, (Names{"Second"}));
        EXPECT_EQ(h.Prefs().GetInt("Second_max_page", -1), 1);

        // The choice was used up: the level popup's story button, which chooses no book, opens
        // the scene's own.
        auto& service = shell::SceneTransitionService::Instance();
        ASSERT_TRUE(service.LoadScene(N::StoryPlayer, service.leftWipe));
        Settle();
        reader = engine::Engine::FindObjectOfType<StoryPlayer>();
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->bookObject->title, "The Cat");
        h.Prefs().DeleteAll();
    }
}

TEST_F(ReaderWayBack, OpenedFromTheLevelMapTheWayBackLeadsToTheMap) {
    // The level popup's story button opens the reader from the map tab, with no book chosen.
    h.Prefs().SetString("last_selected_nav_tab", "home");
    h.LoadScene(N::MainMenu);
    h.Step(2);
    ASSERT_EQ(Loaded(), (Names{N::MainMenu, N::LevelSelect}));
    auto& service = shell::SceneTransitionService::Instance();
    ASSERT_TRUE(service.LoadScene(N::StoryPlayer, service.leftWipe));
    Settle();
    auto* reader = engine::Engine::FindObjectOfType<StoryPlayer>();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->bookObject->title, "The Cat");
    const auto* title = reader->GetTransform()
                            ->Find("Title")
                            ->GetSceneObject()
                            ->GetComponentInChildren<engine::Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "The Cat");

    PressBackKey();
    Settle();
    EXPECT_EQ(Loaded(), (Names{N::MainMenu, N::LevelSelect}));
}

TEST_F(ReaderWayBack, TheBackKeyLeavesOnlyWhenNothingIsOpenOverTheReader) {
    h.Prefs().SetString("last_selected_nav_tab", "home");
    h.LoadScene(N::MainMenu);
    h.Step(2);
    auto& service = shell::SceneTransitionService::Instance();
    ASSERT_TRUE(service.LoadScene(N::StoryPlayer, service.leftWipe));
    Settle();
    ASSERT_EQ(Loaded(), (Names{N::StoryPlayer}));

    // Something opened over the reader that takes the press and closes, or declines it (as one
    // already closing does): either way the reader stays for that press.
    for (const bool takes : {true, false}) {
        SCOPED_TRACE(takes ? "takes the press" : "declines the press");
        engine::SceneObject* over = h.Create("OpenOverTheReader");
        int presses = 0;
        over->AddComponent<engine::BackKeyTarget>()->onBack =
            [&presses, takes, self = engine::Ref<engine::SceneObject>(over)] {
                ++presses;
                if (takes && self) engine::Destroy(self.Get());
                return takes;
            };
        h.Step();
        PressBackKey();
        EXPECT_EQ(presses, 1);
        EXPECT_FALSE(service.IsTransitioning()) << "the reader left with something open over it";
        EXPECT_EQ(Loaded(), (Names{N::StoryPlayer}));
        if (!takes) engine::Destroy(over);
        h.Step();
    }

    // With nothing over it, the next press leaves.
    PressBackKey();
    EXPECT_EQ(service.TargetScene(), N::MainMenu);
    Settle();
    EXPECT_EQ(Loaded(), (Names{N::MainMenu, N::LevelSelect}));
}

}  // namespace
}  // namespace stories::test
