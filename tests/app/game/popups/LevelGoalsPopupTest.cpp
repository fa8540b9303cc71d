/*
 * Checks how the level goals popup turns a level's goals into rows, takes the colour list out of
 * the preferences and closes by itself. Colours have to be stored before the popup opens, because
 * the list is used up while it opens and is filled. OpenWith puts the goals in the shared info
 * member and passes that to SetGoals from the open callback, so the rows exist once it returns.
 * The timing tests then step the harness through the delay and the close animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "app/game/hud/GoalItem.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/popups/LevelGoalsPopup.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game::test {
namespace {

class LevelGoalsPopupTest : public PopupFixture {
protected:
    // The position in the vector becomes the slot that a random goal refers to: {Blue, Yellow}
    // stores a count of 2, Blue under available_colors_0 and Yellow under available_colors_1.
    void StoreColours(const std::vector<ColorBubbleType>& colours) {
        h.Prefs().SetInt("num_available_colors", static_cast<int>(colours.size()));
        for (size_t i = 0; i < colours.size(); ++i)
            h.Prefs().SetInt("available_colors_" + std::to_string(i), static_cast<int>(colours[i]));
    }

    // The popup opened by `screen` and filled with `goals`.
    LevelGoalsPopup* OpenWith(BaseScreen* screen, std::vector<LevelGoal> goals) {
        info.Goals = std::move(goals);
        return Open<LevelGoalsPopup>(screen, GamePopupTemplates::LevelGoalsPopupPath,
                                     [this](LevelGoalsPopup* p) { p->SetGoals(info); });
    }

    // Rows come back in child order, which the tests match against the order of the goals.
    static std::vector<GoalItem*> Rows(const LevelGoalsPopup* popup) {
        std::vector<GoalItem*> rows;
        for (auto& child : popup->goalGroup->Children())
            rows.push_back(child->GetComponent<GoalItem>());
        return rows;
    }

    LevelInfo info;
};

TEST_F(LevelGoalsPopupTest, TakesTheStoredColourListOutOfTheStore) {
    StoreColours({ColorBubbleType::Red, ColorBubbleType::Blue});
    h.Prefs().SetInt("available_colors_2", 4);  // beyond the count: not part of the list
    OpenWith(plainScreen, {});
    EXPECT_FALSE(h.Prefs().HasKey("num_available_colors"));
    EXPECT_FALSE(h.Prefs().HasKey("available_colors_0"));
    EXPECT_FALSE(h.Prefs().HasKey("available_colors_1"));
    EXPECT_TRUE(h.Prefs().HasKey("available_colors_2"));
}

// A missing count is taken as an empty list, so the colour under index 0 is neither read nor
// removed and keeps its 7.
TEST_F(LevelGoalsPopupTest, WithoutACountOnlyTheCountKeyIsDeleted) {
    h.Prefs().SetInt("available_colors_0", 7);
    OpenWith(plainScreen, {});
    EXPECT_FALSE(h.Prefs().HasKey("num_available_colors"));
    EXPECT_EQ(h.Prefs().GetInt("available_colors_0"), 7);
}

TEST_F(LevelGoalsPopupTest, OneRowPerGoalByItsKind) {
    StoreColours({ColorBubbleType::Blue, ColorBubbleType::Yellow});
    LevelGoalsPopup* popup =
        OpenWith(plainScreen, {CollectBubblesGoal{ColorBubbleType::Red, 15},
                               CollectRandomBubblesGoal{RandomBubbleType::Random2, {}, 7},
                               CollectCollectablesGoal{CollectableBubbleType::Fish, 4},
                               CollectLeavesGoal{6}, ClearTopRowGoal{}});
    const std::vector<GoalItem*> rows = Rows(popup);
    // Stops on a wrong count, because the loop uses the row index on want and rows[4] is read
    // after it.
    ASSERT_EQ(rows.size(), 5u);
    const auto& bubbles = popup->ColorBubbleSprites;
    struct Want {
        std::shared_ptr<engine::Sprite> icon;
        const char* text;
    };
    const Want want[] = {
        {bubbles[static_cast<size_t>(ColorBubbleType::Red)], "15"},
        {bubbles[static_cast<size_t>(ColorBubbleType::Yellow)], "7"},  // slot 2 of the list
        {popup->CollectableBubbleSprites[0], "4"},
        {popup->LeafSprite, "6"},
        {popup->ClearAllSprite, "All"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr);
        // Without this check, a sprite that failed to load would be null on both sides and the
        // comparison below would still pass.
        ASSERT_TRUE(want[i].icon) << "row " << i;
        EXPECT_EQ(rows[i]->bubbleImage->sprite, want[i].icon) << "row " << i;
        EXPECT_EQ(rows[i]->amountText->text, want[i].text) << "row " << i;
    }
    // The clear-the-top-row icon is the large one over its text.
    const engine::RectTransform* allIcon = rows[4]->bubbleImage->GetRectTransform();
    EXPECT_EQ(allIcon->SizeDelta(), (engine::Vec2{300, 250}));
    EXPECT_EQ(allIcon->AnchoredPosition(), (engine::Vec2{0, 92}));
}

TEST_F(LevelGoalsPopupTest, ARandomSlotWithoutAStoredColourShowsOnlyItsAmount) {
    LevelGoalsPopup* popup =
        OpenWith(plainScreen, {CollectRandomBubblesGoal{RandomBubbleType::Random1, {}, 9}});
    const std::vector<GoalItem*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 1u);
    // A fresh copy of the row template gives the icon to expect: equal sprites mean the popup left
    // the row's picture as it was made.
    const GoalItem* blank =
        engine::Engine::Instantiate(*GamePopupTemplates::GoalRow())->GetComponent<GoalItem>();
    EXPECT_EQ(rows[0]->bubbleImage->sprite, blank->bubbleImage->sprite);
    EXPECT_EQ(rows[0]->amountText->text, "9");
    // Slots are counted from zero in the message, so Random1 is reported as slot 0.
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "no colour for random slot 0"));
}

TEST_F(LevelGoalsPopupTest, ClosesAfterOneAndAHalfSecondsAndStartsTheGame) {
    GameScreen* screen = MakeGameScreen();
    LevelGoalsPopup* popup = OpenWith(screen, {CollectLeavesGoal{3}});
    // The reference turns false once the object is destroyed, which lets the test tell closing
    // apart from being gone.
    engine::Ref<engine::SceneObject> object(popup->GetSceneObject());
    EXPECT_EQ(screen->PopupCount(), 1u);
    // Stops three frames short of the delay, so the checks that nothing has happened yet don't
    // hang on rounding in the summed frame times.
    h.StepSeconds(LevelGoalsPopup::AutoCloseDelay - 3 * h.FrameStep());
    EXPECT_FALSE(gameLogic->GameStarted);
    EXPECT_EQ(screen->PopupCount(), 1u);
    ASSERT_TRUE(h.StepUntil([&] { return gameLogic->GameStarted; }, 5));
    // The screen stops counting the popup as soon as it starts to close, while its object lives on
    // for the animation; that is why popup can still be read on the next line.
    EXPECT_EQ(screen->PopupCount(), 0u);
    EXPECT_TRUE(popup->IsClosing());
    // The close animation plays for half a second before the popup goes.
    EXPECT_TRUE(object);
    h.StepSeconds(Popup::CloseAnimationDuration + h.FrameStep());
    EXPECT_FALSE(object);
}

TEST_F(LevelGoalsPopupTest, ClosesOnAnyOtherScreenWithoutAGameToStart) {
    LevelGoalsPopup* popup = OpenWith(plainScreen, {});
    engine::Ref<engine::SceneObject> object(popup->GetSceneObject());
    // Covers the delay and the animation in one go, with a tenth of a second to spare.
    h.StepSeconds(LevelGoalsPopup::AutoCloseDelay + Popup::CloseAnimationDuration + 0.1);
    EXPECT_FALSE(object);
    EXPECT_EQ(plainScreen->PopupCount(), 0u);
}

}  // namespace
}  // namespace game::test
