// The quick-start scene in the whole app: opened from the main menu's settings panel, its pages
// moved through by continue, tap and skip, the play button into the game with a playable level,
// the ways home, and each page drawn offscreen on a phone-sized screen and saved in the build
// folder ("quickstart_1.png" to "quickstart_3.png").
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game/aiming/Shooter.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/sequencer/QuickStartScene.h"
#include "app/shell/sequencer/UIManager.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/document/UIDocument.h"
#include "engine/ui/document/VisualElement.h"
#include "tests/app/game/levelscenes/GameSceneRig.h"

namespace shell {
namespace {

using engine::VisualElement;

class QuickStartTest : public ::testing::Test {
protected:
    explicit QuickStartTest(int width = 72, int height = 128)
        : rig(/*wholeApp=*/true, width, height) {
        rig.Prefs().SetInt("FirstTime", 1);
        rig.Prefs().SetInt("next_level", 3);
    }

    [[nodiscard]] bool Loaded(const char* scene) {
        return rig.H().GetEngine().Scenes().IsLoaded(scene);
    }
    [[nodiscard]] static bool Settled() {
        return !SceneTransitionService::Instance().IsTransitioning();
    }
    [[nodiscard]] static UIManager* Sequencer() {
        return engine::Engine::FindObjectOfType<UIManager>();
    }
    [[nodiscard]] static engine::UIDocument* Document() {
        UIManager* m = Sequencer();
        return m ? m->Document() : nullptr;
    }
    [[nodiscard]] static VisualElement* Q(const std::string& name) {
        engine::UIDocument* doc = Document();
        return doc ? doc->RootVisualElement()->Q(name) : nullptr;
    }

    // Opens the scene directly and lets the first page show.
    void Open() {
        rig.H().LoadScene(QuickStartScene::Name);
        rig.H().Step(2);
        ASSERT_NE(Sequencer(), nullptr);
    }
    // A click at a point of the document's panel (origin top-left, in panel units).
    void ClickPanel(engine::Vec2 point) {
        engine::UIDocument* doc = Document();
        ASSERT_NE(doc, nullptr);
        doc->RefreshLayout();
        rig.H().Click(doc->PanelToScreen({point.x, point.y, 0, 0}).center());
        rig.H().Step();
    }
    void Click(const std::string& name) {
        VisualElement* e = Q(name);
        ASSERT_NE(e, nullptr) << name << " is not on the page";
        Document()->RefreshLayout();
        const engine::Rect box = e->Layout();
        ClickPanel(box.center());
    }
    // A click on the page where none of its elements lies: the page's own padding.
    void ClickEmptyPart() { ClickPanel({20, Document()->PanelSize().y / 2}); }
    void PressBackKey() {
        engine::Input::InjectKey("escape", true);
        rig.H().Step();
        engine::Input::InjectKey("escape", false);
        rig.H().Step();
    }

    game::testing::GameSceneRig rig;
};

TEST_F(QuickStartTest, SettingsRowOpensTheFirstPageFromTheMainMenu) {
    rig.H().LoadScene(SceneNames::MainMenu);
    ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded(SceneNames::LevelSelect); }, 120));
    rig.H().Step(10);
    rig.Press(engine::SceneObject::Find("SettingsButton"));
    rig.Press(engine::SceneObject::Find("QuickStart"));
    EXPECT_EQ(SceneTransitionService::Instance().TargetScene(), QuickStartScene::Name);
    ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded(QuickStartScene::Name) && Settled(); }));
    rig.H().Step();
    EXPECT_FALSE(Loaded(SceneNames::MainMenu));
    ASSERT_NE(Sequencer(), nullptr);
    EXPECT_EQ(Sequencer()->CurrentScreen(), 0);
    EXPECT_NE(Q("tapRectangle"), nullptr);
    EXPECT_NE(Q("Continue-Button"), nullptr);
    EXPECT_NE(Q("Skip-Tutorial-Button"), nullptr);
}

TEST_F(QuickStartTest, ContinueAndTapsAdvanceAndSkipJumpsToTheLastPage) {
    // "empty" taps the page where nothing of its content is; "title" taps the first page's title,
    // which lies on the tap area.
    struct Case {
        std::vector<std::string> clicks;
        int page;
    };
    const Case cases[] = {
        {{"Continue-Button"}, 1},
        {{"empty"}, 1},
        {{"title"}, 1},
        {{"Continue-Button", "Continue-Button"}, 2},
        {{"empty", "Continue-Button"}, 2},
        // The second page has no tap area: a tap beside its content stays.
        {{"Continue-Button", "empty"}, 1},
        {{"Skip-Tutorial-Button"}, 2},
        {{"Continue-Button", "Skip-Tutorial-Button"}, 2},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& click : c.clicks) trace += click + " ";
        SCOPED_TRACE(trace);
        Open();
        for (const std::string& click : c.clicks) {
            if (click == "empty") {
                ClickEmptyPart();
            } else if (click == "title") {
                VisualElement* intro = Q("Intro");
                ASSERT_NE(intro, nullptr);
                ASSERT_GT(intro->ChildCount(), 1);
                Document()->RefreshLayout();
                ClickPanel(intro->ElementAt(1)->Layout().center());
            } else {
                Click(click);
            }
        }
        EXPECT_EQ(Sequencer()->CurrentScreen(), c.page);
    }
    // The last page holds the play and home buttons and nothing that moves on.
    EXPECT_NE(Q("Level-Button"), nullptr);
    EXPECT_NE(Q(QuickStartScene::HomeElement), nullptr);
    EXPECT_EQ(Q("Continue-Button"), nullptr);
    EXPECT_EQ(Q("tapRectangle"), nullptr);
}

TEST_F(QuickStartTest, ThePlayButtonNamesAPlayableLevel) {
    struct Case {
        std::optional<int> stored;
        int played;
    };
    // Levels beyond the packaged ones, and numbers no level has, fall back to the first.
    for (const Case c : {Case{std::nullopt, 1}, Case{7, 7}, Case{30, 30}, Case{0, 1}, Case{-2, 1},
                         Case{31, 1}, Case{999, 1}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        if (c.stored)
            rig.Prefs().SetInt("last_selected_level", *c.stored);
        else
            rig.Prefs().DeleteKey("last_selected_level");
        Open();
        Click("Skip-Tutorial-Button");
        auto* play = dynamic_cast<engine::TextElement*>(Q("Level-Button"));
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->text, "Play level " + std::to_string(c.played));
        EXPECT_EQ(rig.Prefs().GetInt("last_selected_level", 0), c.played);
    }
}

TEST_F(QuickStartTest, ThePlayButtonOpensTheGameAtTheStoredLevel) {
    rig.Prefs().SetInt("last_selected_level", 7);
    Open();
    Click("Skip-Tutorial-Button");
    Click("Level-Button");
    ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded(SceneNames::GameScreen); }, 120));
    rig.H().Step(2);
    EXPECT_FALSE(Loaded(QuickStartScene::Name)) << "the game replaces every loaded scene";
    auto* shooter = rig.Find<game::Shooter>();
    ASSERT_NE(shooter, nullptr);
    ASSERT_NE(shooter->CurrentLevelInfo(), nullptr);
    EXPECT_EQ(shooter->CurrentLevelInfo()->Number, 7);
    EXPECT_EQ(rig.Prefs().GetInt("last_selected_level", 0), 7);
}

TEST_F(QuickStartTest, HomeButtonAndBackKeyReturnToTheMainMenu) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key on the first page" : "home button on the last page");
        Open();
        if (backKey) {
            PressBackKey();
        } else {
            Click("Skip-Tutorial-Button");
            Click(QuickStartScene::HomeElement);
        }
        EXPECT_EQ(SceneTransitionService::Instance().TargetScene(), SceneNames::MainMenu);
        ASSERT_TRUE(rig.H().StepUntil([&] { return Loaded(SceneNames::MainMenu) && Settled(); }));
        EXPECT_FALSE(Loaded(QuickStartScene::Name));
    }
}

class QuickStartScreenshotsTest : public QuickStartTest {
protected:
    QuickStartScreenshotsTest() : QuickStartTest(720, 1280) {}

    void Save(const std::string& name) {
        const auto file = std::filesystem::path(ZANTH_BINARY_DIR) / name;
        EXPECT_TRUE(rig.Context()->SaveScreenshot(file.string())) << file;
    }
};

TEST_F(QuickStartScreenshotsTest, EveryPage) {
    if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
    rig.Prefs().SetInt("last_selected_level", 4);
    Open();
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(Sequencer()->CurrentScreen(), page);
        rig.H().Step();
        Save("quickstart_" + std::to_string(page + 1) + ".png");
        // The page is drawn: the top-left corner shows the page's paper colour, not the clear
        // colour behind the document (rows of the read-back run bottom-up).
        const engine::Rgba8 corner = rig.Context()->ReadPixels().At(4, 1275);
        EXPECT_EQ(corner.r, 247);
        EXPECT_EQ(corner.g, 243);
        EXPECT_EQ(corner.b, 236);
        if (page < 2) Click("Continue-Button");
    }
    // The scenes go before the context their textures live in.
    rig.H().GetEngine().Scenes().DestroyAll();
}

}  // namespace
}  // namespace shell
