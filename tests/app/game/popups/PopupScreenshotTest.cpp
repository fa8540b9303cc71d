// The end-of-level and level-start popups on a phone-sized screen (720 x 1280), filled as the game
// screen fills them, drawn offscreen over a plain backdrop and saved in the build folder as
// "level_goals_popup.png", "win_popup.png", "lose_popup.png", "out_of_bubbles_popup.png",
// "start_game_popup.png" and "combo_banner.png".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PopupFixture.h"
#include "app/game/hud/HudTemplates.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/popups/ComboPopup.h"
#include "app/game/popups/LevelGoalsPopup.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "app/game/popups/StartGamePopup.h"
#include "app/game/popups/WinPopup.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace game::test {
namespace {

// The same size the base fixture gives the engine's screen; the pixel regions in the tests are
// written for it.
constexpr int Width = 720, Height = 1280;

class PopupScreenshot : public PopupFixture {
protected:
    void SetUp() override {
        // The base goes first because the code below needs its engine and canvas.
        PopupFixture::SetUp();
        context = engine::OffscreenContext::Create(Width, Height);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null context.
        ASSERT_NE(context, nullptr) << "no offscreen GL context";
        engine::Renderer::Of(h.GetEngine()).SetScreenTarget(context->Target());
        auto* back = engine::RectTransform::Create("Backdrop", canvas->GetTransform());
        engine::UiBuilder::Stretch(back);
        auto* image = back->GetSceneObject()->AddComponent<engine::Image>();
        image->sprite = GameSprites::Get("Sprites/Backgrounds/Meadow");
        image->raycastTarget = false;
    }
    void TearDown() override {
        context.reset();
        PopupFixture::TearDown();
    }

    // Lets the card scale in, saves the picture and returns it.
    engine::Bitmap Save(const std::string& name) {
        h.StepSeconds(0.5);
        const std::filesystem::path file = std::filesystem::path(ZANTH_BINARY_DIR) / name;
        EXPECT_TRUE(context->SaveScreenshot(file.string()));
        // No frame is stepped between saving and reading, so the checks look at the same picture
        // that was saved.
        return context->ReadPixels();
    }

    // The head-up display's goal rows for the goals (no random-colour goal among them).
    LevelGoalsWidget* HudGoals(std::vector<LevelGoal>& goals) {
        h.GetEngine().BeginConstruction();
        engine::SceneObject* hud = h.Create("Hud");
        HudTemplates::Hud built = HudTemplates::BuildHud(*hud);
        h.GetEngine().EndConstruction();
        // The widget stays usable after the bar is hidden: its rows are filled below and the
        // end-of-level popups receive it as a source.
        hud->SetActive(false);  // only the rows are wanted, not the bar itself
        built.goalsWidget->Initialize(goals, {});
        return built.goalsWidget;
    }

    std::unique_ptr<engine::OffscreenContext> context;
};

// Share of the pixels of a region that pass a test.
double Share(const engine::Bitmap& frame, int x0, int y0, int x1, int y1,
             const std::function<bool(engine::Rgba8)>& test) {
    // The region leaves out x1 and y1, and an empty one gives 0 rather than dividing by zero. For
    // example, 60 to 660 by 500 to 780 is 168000 pixels, so a share above 0.3 needs more than
    // 50400 hits.
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) hits += test(frame.At(x, y));
    return all ? static_cast<double>(hits) / all : 0;
}

// The low limit on blue keeps greys out: a grey with red above 200 has blue above 200 too.
bool Gold(engine::Rgba8 p) {
    return p.r > 200 && p.g > 150 && p.b < 90;
}
bool Cream(engine::Rgba8 p) {
    return p.r > 240 && p.g > 240 && p.b > 225;
}

TEST_F(PopupScreenshot, LevelGoals) {
    // The popup needs a stored colour for the random goal below: Random1 takes slot 0, so its row
    // shows green.
    h.Prefs().SetInt("num_available_colors", 1);
    h.Prefs().SetInt("available_colors_0", static_cast<int>(ColorBubbleType::Green));
    LevelInfo info;
    info.Goals = {CollectBubblesGoal{ColorBubbleType::Red, 15},
                  CollectRandomBubblesGoal{RandomBubbleType::Random1, {}, 8}, ClearTopRowGoal{}};
    Open<LevelGoalsPopup>(plainScreen, GamePopupTemplates::LevelGoalsPopupPath,
                          [&](LevelGoalsPopup* p) { p->SetGoals(info); });
    const engine::Bitmap frame = Save("level_goals_popup.png");
    EXPECT_GT(Share(frame, 60, 500, 660, 780, Cream), 0.3);  // the card's face
}

TEST_F(PopupScreenshot, WinWithTwoStars) {
    std::vector<LevelGoal> goals = {CollectBubblesGoal{ColorBubbleType::Blue, 8},
                                    CollectLeavesGoal{5}};
    LevelGoalsWidget* hud = HudGoals(goals);
    GameState state;
    // The blue goal asks for 8 and the state holds 8, so it is met; no leaves are recorded towards
    // the other goal.
    state.ExplodedBubbles[ColorBubbleType::Blue] = 8;
    h.Prefs().SetInt("last_selected_level", 1);
    Open<IWinPopup>(plainScreen, GamePopupTemplates::WinPopupPath, [&](IWinPopup* p) {
        p->SetStars(2);
        p->SetScore(320);
        p->SetGoals(goals, state, hud);
    });
    const engine::Bitmap frame = Save("win_popup.png");
    // The first two stars gold, the third grey: star centres sit 180 and 210 below the card top.
    const int top = Height / 2 + 430;
    // The top is at 640 + 430 = 1070 and y grows upwards, so this box spans 850 to 910 around the
    // star in the middle of the width.
    EXPECT_GT(Share(frame, 360 - 40, top - 220, 360 + 40, top - 160, Gold), 0.3);
    // This box is 60 by 60, or 3600 pixels, so fewer than 180 may pass as gold; the small
    // allowance leaves room for stray pixels.
    EXPECT_LT(Share(frame, 530 - 30, top - 240, 530 + 30, top - 180, Gold), 0.05);
}

TEST_F(PopupScreenshot, Lose) {
    std::vector<LevelGoal> goals = {CollectBubblesGoal{ColorBubbleType::Red, 15}};
    LevelGoalsWidget* hud = HudGoals(goals);
    // The state is left empty, so the goal of 15 red bubbles is drawn as not reached.
    GameState state;
    Open<IEndGamePopup>(plainScreen, GamePopupTemplates::LosePopupPath, [&](IEndGamePopup* p) {
        p->SetScore(140);
        p->SetGoals(goals, state, hud);
    });
    const engine::Bitmap frame = Save("lose_popup.png");
    EXPECT_GT(Share(frame, 60, 500, 660, 780, Cream), 0.3);
}

TEST_F(PopupScreenshot, OutOfBubbles) {
    // SetInfo takes a game screen, so the plain one won't do here. The configuration isn't
    // replaced, so the picture shows the popup's own price and bubble count.
    GameScreen* screen = MakeGameScreen();
    Open<IOutOfBubblesPopup>(screen, GamePopupTemplates::OutOfBubblesPopupPath,
                             [screen](IOutOfBubblesPopup* p) { p->SetInfo(screen); });
    const engine::Bitmap frame = Save("out_of_bubbles_popup.png");
    EXPECT_GT(Share(frame, 60, 560, 660, 720, Cream), 0.3);
}

TEST_F(PopupScreenshot, StartGame) {
    h.Prefs().SetInt("level_stars_11", 1);
    auto* popup = Open<StartGamePopup>(plainScreen, GamePopupTemplates::StartGamePopupPath);
    // The level is loaded after the popup has opened; the frames stepped in Save then draw the
    // filled card.
    popup->LoadLevelData(11);
    const engine::Bitmap frame = Save("start_game_popup.png");
    EXPECT_GT(Share(frame, 60, 560, 660, 720, Cream), 0.3);
}

TEST_F(PopupScreenshot, ComboBanner) {
    h.GetEngine().BeginConstruction();
    // The banner is built straight under the canvas instead of being opened through a screen, so
    // the test has to fill it and switch it on itself.
    engine::SceneObject* banner = ComboPopup::BuildBanner(canvas->GetTransform());
    h.GetEngine().EndConstruction();
    // The combo count is set while the test has yet to activate the banner, so the right ribbon is
    // chosen before it is shown.
    banner->GetComponent<ComboPopup>()->ShowComboPopup(13);
    banner->SetActive(true);
    const engine::Bitmap frame = Save("combo_banner.png");
    // The fantastic ribbon's purple across the middle, a little above the centre.
    EXPECT_GT(Share(frame, 120, Height / 2 + 80, 600, Height / 2 + 160,
                    [](engine::Rgba8 p) { return p.b > 180 && p.r > 110 && p.g < 120; }),
              0.3);
}

}  // namespace
}  // namespace game::test
