// Every shipped level played in the real game scene through real input: a simple deterministic
// player aims with injected pointer presses, drags and releases at the lowest bubble of the
// waiting bubble's colour that it can see, declines the extra-bubbles offer through its quit
// button, and plays until the win or the lose popup. Signing levels go through the recognition
// engine and the native stand-in, whose script names the level's signs in turn; the player aims
// for the colour of the sign it knows comes next. The preference keys are checked at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "app/game/popups/WinPopup.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "tests/app/game/levelscenes/GameSceneRig.h"

namespace game::testing {
namespace {

constexpr int FirstLevel = 1;
constexpr int LastLevel = 30;
// Game time a level may take before the player gives up on it.
constexpr double MaxSecondsPerLevel = 900;

enum class Outcome { None, Won, Lost };

class PlayAllLevelsTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        if (!script.empty()) {
            ::unsetenv("ZANTH_NATIVE_SCRIPT");
            std::filesystem::remove(script);
        }
    }

    // The recogniser answers the level's signs in turn, from the first.
    void ScriptSigns(const LevelInfo& info) {
        script = (std::filesystem::temp_directory_path() /
                  ("zanth-play-" + std::to_string(info.Number) + ".txt"))
                     .string();
        std::ofstream out(script);
        for (const std::string& sign : info.LevelSigns)
            out << catalogue::PatcherUtility::GetRecognizerClass(sign).value_or(sign) << "=0.9\n";
        ::setenv("ZANTH_NATIVE_SCRIPT", script.c_str(), 1);
    }

    // The lowest board bubble of `colour` that a straight shot from the launcher meets first;
    // else the lowest bubble such a shot meets at all.
    std::optional<engine::Vec3> Target(std::optional<ColorBubbleType> colour) const {
        const engine::Vec3 from = rig.Player()->LauncherPoint();
        const Level& level = *rig.Screen()->CurrentLevel();
        const int mask = 1 << engine::Layers::NameToLayer("Bubble");
        std::optional<engine::Vec3> fallback;
        for (int r = level.Rows - 1; r >= 0; --r) {
            for (int c = 0; c < level.RowWidth(r); ++c) {
                Bubble* b = level.GetTile(r, c);
                if (!b) continue;
                const engine::Vec3 at = b->GetTransform()->Position();
                const engine::Vec2 d{at.x - from.x, at.y - from.y};
                const engine::RaycastHit2D hit =
                    engine::Physics2D::Raycast({from.x, from.y}, d.Normalized(), 100, mask);
                if (!hit || hit.Object() != b->GetSceneObject()) continue;
                const auto* color = b->GetComponent<ColorBubble>();
                if (colour && color && color->Type == *colour) return at;
                if (!fallback) fallback = at;
            }
        }
        return fallback;
    }

    [[nodiscard]] Outcome Ended() const {
        if (rig.Find<WinPopup>()) return Outcome::Won;
        if (rig.Find<LosePopup>()) return Outcome::Lost;
        return Outcome::None;
    }

    Outcome PlayLevel(int number) {
        std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(number);
        EXPECT_NE(info, nullptr);
        if (!info) return Outcome::None;
        if (info->IsZanthAI) ScriptSigns(*info);
        rig.Prefs().SetInt("button_controls", 0);
        rig.Prefs().SetInt("zoom_controls", 0);
        rig.Open(number);
            const int frames = static_cast<int>(MaxSecondsPerLevel * 60);
        bool drawing = true;
        for (int f = 0; f < frames; ++f) {
            if (drawing && recognition::NativePipelineHooks::IsGpuReady() &&
                (!info->IsZanthAI || recognition::SlrEngine::HasPipeline())) {
                rig.StopDrawing();
                drawing = false;
            }
            if (const Outcome o = Ended(); o != Outcome::None) return o;
            if (rig.Find<OutOfBubblesPopup>()) {
                rig.H().StepSeconds(0.6);  // its backdrop has faded in
                rig.Press(engine::SceneObject::Find("QuitButton"));
                rig.H().StepSeconds(0.6);
                continue;
            }
            GameScreen* screen = rig.Screen();
            PlayerBubbles* player = rig.Player();
            if (!screen->CanPlayerShoot() || player->IsAwaitingRecognizedBubble() ||
                (!info->IsZanthAI && !player->CurrentBubble())) {
                rig.H().Step();
                continue;
            }
            std::optional<ColorBubbleType> colour;
            if (info->IsZanthAI) {
                // The script moves on with every answered recognition; a release before the
                // engine runs is answered by nobody.
                const std::vector<engine::LogEntry> lines = rig.H().Logs().Entries();
                const auto recognitions = static_cast<size_t>(
                    std::count_if(lines.begin(), lines.end(), [](const engine::LogEntry& e) {
                        return e.message == PlayerBubbles::SettingSignLog;
                    }));
                colour = info->AvailableColors[recognitions % info->AvailableColors.size()];
            } else if (const auto* waiting = player->CurrentBubble()->GetComponent<ColorBubble>()) {
                colour = waiting->Type;
            }
            const std::optional<engine::Vec3> target = Target(colour);
            const engine::Vec3 launcher = player->LauncherPoint();
            // Pressing on a bubble would be a tap on it: the pointer stays on the free path
            // between the launcher and the target, which sets the same direction.
            const engine::Vec3 toward = target.value_or(launcher + engine::Vec3{0, 5, 0}) - launcher;
            const engine::Vec3 aim = launcher + toward.Normalized() * 1.5f;
            rig.AimAndRelease(rig.ScreenPointOfWorld(aim));
            if (std::getenv("ZANTH_PLAY_TRACE"))
                std::printf("t=%.2f shot at (%.2f, %.2f) left %d score %d\n", engine::Time::TimeSinceStart(),
                            aim.x, aim.y, player->NumBubblesLeft(), rig.Logic()->GameState().Score);
            rig.H().StepSeconds(0.1);
        }
        ADD_FAILURE() << "level " << number << " neither won nor lost in " << MaxSecondsPerLevel
                      << " s of game time";
        return Outcome::None;
    }

    GameSceneRig rig;
    std::string script;
};

TEST_P(PlayAllLevelsTest, PlaysToTheEndPopupAndKeepsTheProgress) {
    const int number = GetParam();
    if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
    const int maxLives = GameConfiguration::Shared()->MaxLives;
    rig.Prefs().SetInt("next_level", number);
    rig.Prefs().SetString("SignsLearned", "");

    const Outcome outcome = PlayLevel(number);
    ASSERT_NE(outcome, Outcome::None);
    rig.H().StepSeconds(1);
    std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(number);
    const std::string stars = "level_stars_" + std::to_string(number);
    if (outcome == Outcome::Won) {
        EXPECT_TRUE(rig.Logic()->GameWon);
        const int score = rig.Logic()->GameState().Score;
        EXPECT_EQ(rig.Prefs().GetInt(stars, 0) > 0, score >= info->Star1Score);
        EXPECT_EQ(rig.Prefs().GetInt("level_score_" + std::to_string(number), -1), score);
        EXPECT_EQ(rig.Prefs().GetInt("next_level", 0), number + 2);
        const std::string learned = rig.Prefs().GetString("SignsLearned", "");
        for (const std::string& sign : info->LevelSigns)
            EXPECT_NE(learned.find("," + sign), std::string::npos) << sign;
        EXPECT_EQ(rig.Prefs().GetInt("num_lives", -1), maxLives);
        EXPECT_TRUE(rig.Prefs().HasKey("LastLevelCompletedDate"));
    } else {
        EXPECT_TRUE(rig.Logic()->GameLost);
        EXPECT_FALSE(rig.Prefs().HasKey(stars));
        EXPECT_EQ(rig.Prefs().GetInt("next_level", 0), number);
        EXPECT_EQ(rig.Prefs().GetInt("num_lives", -1), maxLives - 1);
        EXPECT_TRUE(rig.Prefs().HasKey("next_life_time"));
    }
    std::printf("level %d: %s with %d points, %d bubbles left\n", number,
                outcome == Outcome::Won ? "won" : "lost", rig.Logic()->GameState().Score,
                rig.Player()->NumBubblesLeft());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PlayAllLevelsTest,
                         ::testing::Range(FirstLevel, LastLevel + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game::testing
