// Every shipped level played in the real game scene through real input by the deterministic
// player, from the goals popup to the win or the lose popup, with the preference keys checked at
// the end. Signing levels go through the recognition engine and the native stand-in.
#include <gtest/gtest.h>

#include <string>

#include "app/game/gameplay/GameConfiguration.h"
#include "tests/app/game/levelscenes/DeterministicPlayer.h"

namespace game::testing {
namespace {

constexpr int FirstLevel = 1;
constexpr int LastLevel = 30;

// googletest builds a new fixture object for each level number, so every level gets its own rig
// and a failure in one can't carry over into the next.
class PlayAllLevelsTest : public ::testing::TestWithParam<int> {
protected:
    GameSceneRig rig;
};

TEST_P(PlayAllLevelsTest, PlaysToTheEndPopupAndKeepsTheProgress) {
    const int number = GetParam();
    if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
    const int maxLives = GameConfiguration::Shared()->MaxLives;
    // The stored progress is put at the level under test before the scene opens, so the end checks
    // can compare against it: a loss at level 5 must leave 5 here.
    rig.Prefs().SetInt("next_level", number);
    rig.Prefs().SetString("SignsLearned", "");
    rig.Prefs().SetInt("button_controls", 0);
    rig.Prefs().SetInt("zoom_controls", 0);
    std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(number);
    ASSERT_NE(info, nullptr);

    DeterministicPlayer player(rig);
    player.PrepareFor(*info);
    rig.Open(number);
    const Outcome outcome = player.PlayToTheEnd(*info);
    ASSERT_NE(outcome, Outcome::None) << "level " << number << " neither won nor lost";
    rig.H().StepSeconds(1);

    const std::string stars = "level_stars_" + std::to_string(number);
    if (outcome == Outcome::Won) {
        EXPECT_TRUE(rig.Logic()->GameWon);
        const int score = rig.Logic()->GameState().Score;
        // Compares two yes/no answers: a star must be stored exactly when the score reaches
        // Star1Score. A win below that mark passes only with no star, and the default 0 makes a
        // missing key count as none.
        EXPECT_EQ(rig.Prefs().GetInt(stars, 0) > 0, score >= info->Star1Score);
        EXPECT_EQ(rig.Prefs().GetInt("level_score_" + std::to_string(number), -1), score);
        EXPECT_EQ(rig.Prefs().GetInt("next_level", 0), number + 2);
        const std::string learned = rig.Prefs().GetString("SignsLearned", "");
        // The comma in front ties the match to the start of an entry, so a sign's name that is
        // merely the tail of a longer one is not taken for it.
        for (const std::string& sign : info->LevelSigns)
            EXPECT_NE(learned.find("," + sign), std::string::npos) << sign;
        EXPECT_EQ(rig.Prefs().GetInt("num_lives", -1), maxLives);
        EXPECT_TRUE(rig.Prefs().HasKey("LastLevelCompletedDate"));
    } else {
        EXPECT_TRUE(rig.Logic()->GameLost);
        // After a loss the key itself must be absent; a stored zero would fail too.
        EXPECT_FALSE(rig.Prefs().HasKey(stars));
        EXPECT_EQ(rig.Prefs().GetInt("next_level", 0), number);
        EXPECT_EQ(rig.Prefs().GetInt("num_lives", -1), maxLives - 1);
        EXPECT_TRUE(rig.Prefs().HasKey("next_life_time"));
    }
    std::printf("level %d: %s with %d points\n", number, outcome == Outcome::Won ? "won" : "lost",
                rig.Logic()->GameState().Score);
}

// Range leaves out its end value, hence LastLevel + 1: the numbers run from 1 to 30. The lambda
// turns each into a name such as Level7, which lets a filter pick one level.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, PlayAllLevelsTest,
                         ::testing::Range(FirstLevel, LastLevel + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game::testing
