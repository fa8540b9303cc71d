#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/game/hud/GameUi.h"
#include "app/game/hud/ScoreStarWidget.h"
#include "app/game/hud/ScoreWidget.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/game/hud/HudScene.h"

namespace game {
namespace {

class ScoreWidgetTest : public testing::HudScene {
protected:
    ScoreWidget& W() { return *hud.scoreWidget; }
    [[nodiscard]] std::array<bool, 3> Lit() {
        auto on = [](const engine::Ref<ScoreStarWidget>& s) {
            return s->Image->sprite == s->OnSprite;
        };
        return {on(W().star1Image), on(W().star2Image), on(W().star3Image)};
    }
    [[nodiscard]] float FillAmount() { return W().progressBarImage->FillAmount(); }
};

TEST_F(ScoreWidgetTest, BarFillsInWholePercentAndStarsLightOnceAtTheirThresholds) {
    struct Step {
        int score;
        float fill;
        std::array<bool, 3> lit;
        int sounds;  // star sounds played so far
    };
    // Thresholds 100, 200, 300.
    const std::vector<Step> steps = {
        {99, 0.33f, {false, false, false}, 0},
        {100, 0.33f, {true, false, false}, 1},  // exactly on a threshold lights it
        {149, 0.49f, {true, false, false}, 1},  // 49 %, not 49.67 %
        {150, 0.5f, {true, false, false}, 1},
        {120, 0.4f, {true, false, false}, 1},  // a lit star stays lit, no second sound
        {300, 1.0f, {true, true, true}, 3},    // two thresholds in one update: two sounds
        {450, 1.0f, {true, true, true}, 3},    // past the three-star score the bar stays full
    };
    W().Fill(100, 200, 300);
    EXPECT_FLOAT_EQ(FillAmount(), 0);
    EXPECT_EQ(Lit(), (std::array<bool, 3>{false, false, false}));
    for (const Step& s : steps) {
        hud.gameUi->UpdateScore(s.score);
        EXPECT_FLOAT_EQ(FillAmount(), s.fill) << s.score;
        EXPECT_EQ(Lit(), s.lit) << s.score;
        EXPECT_EQ(Played("StarProgressBar"), s.sounds) << s.score;
        EXPECT_EQ(W().scoreText->text, std::to_string(s.score));
    }
    EXPECT_EQ(W().GetProgressValue(149), 49);
    // The lit star's object plays its "Achieved" animation.
    h.Step();
    EXPECT_EQ(W().star3Image->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name,
              "Achieved");
}

TEST_F(ScoreWidgetTest, FillClearsTheStarsAndAZeroThresholdLightsAgainAfterIt) {
    W().Fill(10, 20, 30);
    hud.gameUi->UpdateScore(30);
    ASSERT_EQ(Lit(), (std::array<bool, 3>{true, true, true}));
    ASSERT_EQ(Played("StarProgressBar"), 3);

    // A restart: every star off. The flags are still set during Fill's own update, so a first
    // threshold of 0 does not light there.
    W().Fill(0, 20, 30);
    EXPECT_EQ(Lit(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(Played("StarProgressBar"), 3);
    EXPECT_EQ(W().scoreText->text, "0");
    EXPECT_FLOAT_EQ(FillAmount(), 0);

    // With the flags clear, a first threshold of 0 lights during Fill's own update, but its flag
    // is cleared right after, so the next update lights it (and plays) again.
    W().Fill(0, 20, 30);
    EXPECT_EQ(Played("StarProgressBar"), 4);
    EXPECT_EQ(Lit(), (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(W().star1Achieved);
    hud.gameUi->UpdateScore(5);
    EXPECT_TRUE(W().star1Achieved);
    EXPECT_EQ(Played("StarProgressBar"), 5);
}

TEST_F(ScoreWidgetTest, ANonPositiveThreeStarScoreLeavesTheBarEmpty) {
    W().Fill(0, 0, 0);
    hud.gameUi->UpdateScore(50);
    EXPECT_FLOAT_EQ(FillAmount(), 0);
    EXPECT_EQ(W().GetProgressValue(50), 0);
    EXPECT_EQ(W().scoreText->text, "50");
}

TEST(ScoreWidgetStart, ShowsTheSelectedLevelAsStored) {
    for (int level : {0, 7, 123}) {
        engine::Harness h;
        if (level != 0) h.Prefs().SetInt("last_selected_level", level);
        h.GetEngine().BeginConstruction();
        HudTemplates::Hud hud = HudTemplates::BuildHud(*h.Create("Hud"));
        h.GetEngine().EndConstruction();
        h.Step();
        EXPECT_EQ(hud.scoreWidget->levelText->text, std::to_string(level));
    }
}

}  // namespace
}  // namespace game
