// A signing level in the real game scene, end to end: the turn, the recognition engine, the
// service clients and the C entry points of the library loaded by name. With the stand-in and a
// recognition script the level plays to its win popup; with the library missing, or with its
// faulty build, the player is told that signing is not available and can still leave the level.
// One executable, run three times: each run loads the library from its own folder (see
// CMakeLists.txt), since a process loads it once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game/menus/PausePopup.h"
#include "app/game/player/SlrSignRecognizer.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiBuilder.h"
#include "tests/app/game/levelscenes/DeterministicPlayer.h"

namespace game::testing {
namespace {

constexpr int LevelNumber = 2;  // cat and dog

// Set before any GL context exists: the software driver's shader cache keeps a writer thread,
// and one still ending when the process exits can crash LeakSanitizer's exit check. Compiled
// shaders need not outlive these runs.
[[maybe_unused]] const int noShaderCache = ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);

class SigningLevelRun : public ::testing::Test {
protected:
    SigningLevelRun() : rig(/*wholeApp=*/true) {}

    void SetUp() override {
        if (!rig.CanRender()) GTEST_SKIP() << "no GL ES context";
        rig.Prefs().SetInt("next_level", LevelNumber);
        rig.Prefs().SetInt("button_controls", 0);
        rig.Prefs().SetInt("zoom_controls", 0);
        info = FileUtils::LoadLevel(LevelNumber);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->IsZanthAI);
    }
    void TearDown() override {
        if (!script.empty()) {
            ::unsetenv("ZANTH_NATIVE_SCRIPT");
            std::filesystem::remove(script);
        }
    }

    // The recogniser answers these lines in turn (before the level opens).
    void Script(const std::string& lines) {
        script = (std::filesystem::temp_directory_path() /
                  ("zanth-signing-" + std::to_string(::getpid()) + ".txt"))
                     .string();
        std::ofstream(script) << lines;
        ::setenv("ZANTH_NATIVE_SCRIPT", script.c_str(), 1);
    }

    // Opens the level and waits until the player may release with the engine switched on (and,
    // with a library, its pipeline open); drawing stops then, as it is no longer needed.
    void OpenAndWaitForTheTurn(bool withLibrary) {
        rig.Open(LevelNumber);
        DismissTutorial(rig);
        ASSERT_TRUE(rig.H().StepUntil(
            [this, withLibrary] {
                auto* slr = rig.Find<recognition::SlrEngine>();
                return rig.Screen() && rig.Screen()->CanPlayerShoot() && slr &&
                       slr->GetSceneObject()->ActiveInHierarchy() &&
                       (!withLibrary || recognition::SlrEngine::HasPipeline());
            },
            60 * 30));
        rig.StopDrawing();
        rig.H().Step(2);
    }

    // The engine's result label, where the player reads each recognition's outcome; the scene
    // is given one here when it has none of its own.
    engine::Label* ResultLabel() {
        auto* slr = rig.Find<recognition::SlrEngine>();
        if (!slr) return nullptr;
        if (!slr->resultText && slr->previewImage) {
            slr->resultText = engine::UiBuilder::AddLabel(slr->previewImage->GetTransform(), "", 20,
                                                          engine::Color::White());
        }
        return slr->resultText.Get();
    }

    // Aims straight up from the launcher and releases: one signing turn.
    void Release() {
        const engine::Vec3 aim = rig.Player()->LauncherPoint() + engine::Vec3{0.3f, 1.5f, 0};
        rig.AimAndRelease(rig.ScreenPointOfWorld(aim));
    }

    GameSceneRig rig;
    std::shared_ptr<LevelInfo> info;
    std::string script;
};

// With the stand-in library.
using SigningLevel = SigningLevelRun;

TEST_F(SigningLevel, PlaysToTheWinPopupThroughTheEngineAndTheLibrary) {
    DeterministicPlayer player(rig);
    player.PrepareFor(*info);
    rig.Open(LevelNumber);
    DismissTutorial(rig);
    ASSERT_TRUE(
        rig.H().StepUntil([this] { return recognition::SlrEngine::HasPipeline(); }, 60 * 30));
    // The recogniser listens for the level's signs from the engine's start, before any release.
    EXPECT_EQ(rig.Find<recognition::SlrEngine>()->Signs(),
              (std::vector<std::string>{"zanth:cat", "zanth:dog"}));
    EXPECT_EQ(rig.H().Logs().Count("Triggering recognizer"), 0);

    ASSERT_EQ(player.PlayToTheEnd(*info), Outcome::Won);
    EXPECT_TRUE(rig.Logic()->GameWon);
    EXPECT_GT(rig.H().Logs().Count(PlayerBubbles::CreatingLog), 0);
    EXPECT_EQ(rig.H().Logs().Count(PlayerBubbles::NullSignLog), 0);
    EXPECT_EQ(rig.H().Logs().Count(SlrSignRecognizer::UnavailableText), 0);
}

TEST_F(SigningLevel, AFailedRecognitionIsShownAndThePlayerSignsAgain) {
    Script("!fail Hands out of view\nzanth:dog=0.9\n");
    OpenAndWaitForTheTurn(/*withLibrary=*/true);
    engine::Label* result = ResultLabel();
    ASSERT_NE(result, nullptr);
    const int bubbles = rig.Player()->NumBubblesLeft();

    Release();
    EXPECT_EQ(result->text, "Error recognizing");
    EXPECT_EQ(rig.H().Logs().Count("[SlrEngine] recognition FAILED: Hands out of view"), 1);
    EXPECT_EQ(rig.H().Logs().Count(PlayerBubbles::NullSignLog), 1);
    EXPECT_EQ(rig.Player()->NumBubblesLeft(), bubbles);
    EXPECT_TRUE(rig.Screen()->CanPlayerShoot());

    Release();
    EXPECT_EQ(result->text, "Sign: zanth:dog (Score: 0.90)");
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Player()->NumBubblesLeft() == bubbles - 1; }));
    EXPECT_EQ(rig.Player()->SignDetected(), "dog");
}

// Without a working library: the same turn, and the way out of the level.
class SigningLevelUnavailable : public SigningLevelRun {
protected:
    void PlayWithoutRecognition() {
        OpenAndWaitForTheTurn(/*withLibrary=*/false);
        engine::Label* result = ResultLabel();
        ASSERT_NE(result, nullptr);
        const int bubbles = rig.Player()->NumBubblesLeft();
        EXPECT_FALSE(recognition::SlrEngine::HasPipeline());

        for (int turn = 1; turn <= 2; ++turn) {
            Release();
            rig.H().StepSeconds(0.5);
            EXPECT_EQ(result->text, SlrSignRecognizer::UnavailableText) << turn;
            EXPECT_EQ(rig.H().Logs().Count(SlrSignRecognizer::UnavailableText), turn);
            EXPECT_EQ(rig.Player()->NumBubblesLeft(), bubbles);
            EXPECT_FALSE(rig.Player()->IsAwaitingRecognizedBubble());
            EXPECT_TRUE(rig.Screen()->CanPlayerShoot()) << "the game goes on";
        }

        // The pause menu still takes the player out of the level.
        rig.Press(engine::SceneObject::Find("PauseButton"));
        ASSERT_TRUE(rig.H().StepUntil([this] { return rig.Find<PausePopup>() != nullptr; }));
        rig.H().StepSeconds(0.6);
        rig.Press(engine::SceneObject::Find("QuitButton"));
        ASSERT_TRUE(rig.H().StepUntil([this] {
            engine::Scene* scene = rig.H().GetEngine().Scenes().GetActiveScene();
            return scene && scene->Name() == shell::SceneNames::MainMenu;
        }));
        EXPECT_EQ(rig.Screen(), nullptr);
    }
};

using SigningLevelWithoutLibrary = SigningLevelUnavailable;

TEST_F(SigningLevelWithoutLibrary, TellsThePlayerAndTheGameGoesOn) {
    PlayWithoutRecognition();
    EXPECT_GT(rig.H().Logs().Count("mediapipe_jni"), 0) << "the missing library is logged";
}

using SigningLevelWithFaultyLibrary = SigningLevelUnavailable;

TEST_F(SigningLevelWithFaultyLibrary, TellsThePlayerAndTheGameGoesOn) {
    PlayWithoutRecognition();
    EXPECT_GT(rig.H().Logs().Count("IsGpuInitialized"), 0) << "the missing entry point is logged";
}

}  // namespace
}  // namespace game::testing
