/*
 * Checks that creating a WinPopup folds the finished level's signs into the stored "SignsLearned"
 * list and updates the daily streak. The merge rule is first tested as a pure function, then
 * through preferences, temporary level files and a set clock. The remaining tests drive a created
 * popup: its star display and its next-level button. Preferences carry the state between steps, so
 * each test fills them before it makes the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "app/game/hud/HudSprites.h"
#include "app/game/popups/WinPopup.h"
#include "app/shell/progress/DailyLevelStreakTracker.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game::test {
namespace {

struct MergeCase {
    const char* name;
    // A comma-separated list. An empty string counts as one empty item, which is why a list grown
    // from "" begins with a comma.
    const char* stored;
    std::vector<std::string> levelSigns;
    const char* merged;
};

class SignsLearnedMerge : public ::testing::TestWithParam<MergeCase> {};

// Stored items keep their order and unseen level signs are appended after them. For example,
// ",a,b" holds "", "a" and "b"; with {"b", "c"} only "c" is new, giving ",a,b,c". Comparison is
// case-sensitive, and an empty sign is an item like the others.
TEST_P(SignsLearnedMerge, UnitesStoredItemsWithTheLevelSignsInFirstOrder) {
    const MergeCase& c = GetParam();
    EXPECT_EQ(WinPopup::MergeSignsLearned(c.stored, c.levelSigns), c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignsLearnedMerge,
    ::testing::Values(MergeCase{"FirstWinAfterReset", "", {"a", "b"}, ",a,b"},
                      MergeCase{"LaterLevelAddsOnlyNewSigns", ",a,b", {"b", "c"}, ",a,b,c"},
                      MergeCase{"CaseDifferingSignIsANewItem", ",cat", {"Cat"}, ",cat,Cat"},
                      MergeCase{"EmptySignWithAnEmptyItemStored", ",a", {"", "a"}, ",a"},
                      MergeCase{"EmptySignWithoutAnEmptyItemAddsOne", "a", {""}, "a,"},
                      MergeCase{"DuplicateLevelSignsAddOnce", "x", {"y", "y"}, "x,y"},
                      MergeCase{
                          "StoredSignsOutsideTheLevelStay", ",old,gone", {"new"}, ",old,gone,new"}),
    [](const auto& info) { return std::string(info.param.name); });

class WinPopupTest : public PopupFixture {
protected:
    // The list and the streak are checked right after this call with no frame stepped, so that
    // work must be finished by the time creation returns.
    WinPopup* MakeWin() { return Make<WinPopup>(GamePopupTemplates::WinPopupPath); }
};

TEST_F(WinPopupTest, EachWinAddsItsLevelSignsToTheSignsLearned) {
    UseTempAssets();
    temp.WriteLevel(1, {"a", "b"});
    temp.WriteLevel(2, {"b", "c"});
    h.Prefs().SetString("SignsLearned", "");  // the first-run reset
    h.Prefs().SetInt("last_selected_level", 1);
    MakeWin();
    EXPECT_EQ(h.Prefs().GetString("SignsLearned"), ",a,b");
    // The second win starts from the list the first one saved, so the shared sign "b" must not
    // appear twice.
    h.Prefs().SetInt("last_selected_level", 2);
    MakeWin();
    EXPECT_EQ(h.Prefs().GetString("SignsLearned"), ",a,b,c");
}

TEST_F(WinPopupTest, AnAbsentListReadsAsTheEmptyOne) {
    UseTempAssets();
    temp.WriteLevel(1, {"a", "b"});
    h.Prefs().SetInt("last_selected_level", 1);
    MakeWin();
    // The fallback "missing" would show up here if the popup had written nothing.
    EXPECT_EQ(h.Prefs().GetString("SignsLearned", "missing"), ",a,b");
}

// The streak does not depend on the level being found: with no earlier date stored, the count
// still goes to 1 while the list stays as it was.
TEST_F(WinPopupTest, ANameOfNoLevelLeavesTheListButStillCountsTheDay) {
    h.Prefs().SetString("SignsLearned", ",a");
    h.Prefs().SetInt("last_selected_level", 0);
    MakeWin();
    EXPECT_EQ(h.Prefs().GetString("SignsLearned"), ",a");
    EXPECT_EQ(h.Prefs().GetInt(shell::DailyLevelStreakTracker::LevelStreakCountKey), 1);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "WinPopup: no level 0"));
}

TEST_F(WinPopupTest, CreationRecordsTodayForTheStreak) {
    // The clock must be set before the popup is made, as creation reads the date. The stored date
    // is the day before, so the streak continues from 4 to 5.
    h.GetClock().SetLocal({2024, 5, 14, 18, 30, 0});
    h.Prefs().SetString(shell::DailyLevelStreakTracker::LastLevelCompletedDateKey, "2024-05-13");
    h.Prefs().SetInt(shell::DailyLevelStreakTracker::LevelStreakCountKey, 4);
    h.Prefs().SetInt("last_selected_level", 1);
    MakeWin();
    EXPECT_EQ(h.Prefs().GetInt(shell::DailyLevelStreakTracker::LevelStreakCountKey), 5);
    EXPECT_EQ(h.Prefs().GetString(shell::DailyLevelStreakTracker::LastLevelCompletedDateKey),
              "2024-05-14");
}

struct StarsCase {
    int stars;
    int lit;  // the first `lit` stars keep the earned sprite and their particles
};

class WinPopupStars : public WinPopupTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(WinPopupStars, GreysTheUnearnedStarsAndStopsTheirParticles) {
    WinPopup* popup = MakeWin();
    popup->SetStars(GetParam().stars);
    // Pointers to the popup's own references, in star order, so that index i stands for star i + 1
    // in both arrays.
    const engine::Ref<engine::Image>* stars[] = {&popup->star1, &popup->star2, &popup->star3};
    const engine::Ref<engine::ParticleSystem>* effects[] = {
        &popup->star1Particles, &popup->star2Particles, &popup->star3Particles};
    for (int i = 0; i < 3; ++i) {
        const bool earned = i < GetParam().lit;
        EXPECT_EQ((*stars[i])->sprite, earned ? HudSprites::Star() : popup->disabledStarSprite)
            << "star " << i + 1;
        EXPECT_EQ((*effects[i])->GetSceneObject()->ActiveSelf(), earned) << "star " << i + 1;
    }
}

// Counts outside 0 to 3, here 7 and -1, leave all three stars lit.
INSTANTIATE_TEST_SUITE_P(Stars, WinPopupStars,
                         ::testing::Values(StarsCase{0, 0}, StarsCase{1, 1}, StarsCase{2, 2},
                                           StarsCase{3, 3}, StarsCase{7, 3}, StarsCase{-1, 3}));

TEST_F(WinPopupTest, NextLevelMovesOnByOneAndLoadsTheReviewSceneDirectly) {
    h.Prefs().SetInt("last_selected_level", 5);
    // A decoy: the button must go to 5 + 1 = 6 and not to the 9 stored here.
    h.Prefs().SetInt("next_level", 9);
    WinPopup* popup = MakeWin();
    popup->OnNextLevelButtonPressed();
    EXPECT_EQ(h.Prefs().GetInt("last_selected_level"), 6);
    // The scene change is looked for only after a frame has run.
    h.Step();
    EXPECT_EQ(ActiveScene(), shell::SceneNames::LevelPractice);
}

}  // namespace
}  // namespace game::test
