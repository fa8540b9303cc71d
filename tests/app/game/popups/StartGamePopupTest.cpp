/*
 * Checks the popup shown before a level: the level's number, bubbles, stars and goals, and what it
 * leaves in the preferences for later screens. The popups are made directly from their templates,
 * without a screen. LoadLevelData fills the texts and rows and stores the colour list, which the
 * level goals popup later removes. The play button stores the chosen level and starts the fade to
 * the next scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "app/game/hud/GoalItem.h"
#include "app/game/popups/LevelGoalsPopup.h"
#include "app/game/popups/StartGamePopup.h"
#include "app/game/screens/Transition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game::test {
namespace {

using StartGamePopupTest = PopupFixture;

TEST_F(StartGamePopupTest, ShowsTheLevelAndLeavesItsColoursForTheGoalsPopup) {
    // Level 11: colours 4, 5, 8, 2; goals: clear the top row, collectables, bubbles.
    h.Prefs().SetInt("level_stars_11", 2);
    // The star count has to be stored before the level is loaded; with 2 stored, the first two
    // stars are lit and the third isn't.
    auto* popup = Make<StartGamePopup>(GamePopupTemplates::StartGamePopupPath);
    popup->LoadLevelData(11);
    EXPECT_EQ(popup->levelText->text, "Level 11");
    EXPECT_EQ(popup->numBubblesText->text, std::to_string(FileUtils::LoadLevel(11)->NumBubbles));
    EXPECT_EQ(popup->star1Image->sprite, popup->enabledStarSprite);
    EXPECT_EQ(popup->star2Image->sprite, popup->enabledStarSprite);
    EXPECT_NE(popup->star3Image->sprite, popup->enabledStarSprite);

    EXPECT_EQ(h.Prefs().GetInt("num_available_colors"), 4);
    const std::vector<int> colours = {4, 5, 8, 2};
    // The default of -1 is no colour in the list, so a missing key can't pass as a match.
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(h.Prefs().GetInt("available_colors_" + std::to_string(i), -1), colours[i]);

    std::vector<GoalItem*> rows;
    for (auto& child : popup->goalGroup->Children())
        rows.push_back(child->GetComponent<GoalItem>());
    // Ends the test on a wrong count, before rows 0 to 2 are read by index.
    ASSERT_EQ(rows.size(), 3u);
    // The clear-the-top-row row stays as made; the others show their goals.
    const GoalItem* blank =
        engine::Engine::Instantiate(*GamePopupTemplates::GoalRow())->GetComponent<GoalItem>();
    EXPECT_EQ(rows[0]->bubbleImage->sprite, blank->bubbleImage->sprite);
    EXPECT_EQ(rows[0]->amountText->text, blank->amountText->text);
    EXPECT_EQ(rows[1]->bubbleImage->sprite, popup->CollectableBubbleSprites[0]);
    EXPECT_EQ(rows[1]->amountText->text, "4");
    EXPECT_EQ(rows[2]->bubbleImage->sprite, popup->ColorBubbleSprites[8]);  // white
    EXPECT_EQ(rows[2]->amountText->text, "10");

    // The level-goals popup then reads the same list back.
    auto* goals = Make<LevelGoalsPopup>(GamePopupTemplates::LevelGoalsPopupPath);
    goals->SetGoals(*FileUtils::LoadLevel(11));
    EXPECT_FALSE(h.Prefs().HasKey("num_available_colors"));
}

TEST_F(StartGamePopupTest, PlayStoresTheLevelAndFadesToTheReviewScene) {
    auto* popup = Make<StartGamePopup>(GamePopupTemplates::StartGamePopupPath);
    popup->LoadLevelData(3);
    popup->OnPlayButtonPressed();
    EXPECT_EQ(h.Prefs().GetInt("last_selected_level"), 3);
    // The fade's canvas must exist right after the press, before any frame is stepped.
    ASSERT_TRUE(Transition::canvasObject);
    EXPECT_TRUE(
        h.StepUntil([&] { return ActiveScene() == shell::SceneNames::LevelPractice; }, 120));
}

}  // namespace
}  // namespace game::test
