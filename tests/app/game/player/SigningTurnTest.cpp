#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayerScene.h"
#include "engine/core/Log.h"
#include "tests/app/catalogue/CatalogueFolder.h"

namespace game::testing {
namespace {

using engine::Vec2;

// Answers the scripted label and records the vocabulary it was given.
class ScriptedRecognizer : public engine::Component, public ISignRecognizer {
public:
    std::optional<std::string> answer;
    std::vector<std::vector<std::string>> vocabularies;
    void SetSigns(std::vector<std::string> signs) override { vocabularies.push_back(signs); }
    std::optional<std::string> TriggerRecognizer() override { return answer; }
};

// The fixture catalogue labels "cat" as "zanth:cat", "dog" as "zanth:canine" and "owl" as
// "zanth:night, bird".
class SigningTurnTest : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        folder.UseFixtureManifest();
        recognizer = harness.Create("Recognizer")->AddComponent<ScriptedRecognizer>();
        bubbles->recognizer = recognizer;
        LevelInfo level;
        level.Number = 1;
        level.NumBubbles = 5;
        level.IsZanthAI = true;
        level.AvailableColors = {ColorBubbleType::Red, ColorBubbleType::Green,
                                 ColorBubbleType::Blue};
        level.LevelSigns = {"cat", "dog", "cat"};
        bubbles->Initialize(level);
        harness.Step();
    }

    CatalogueFolder folder;
    ScriptedRecognizer* recognizer = nullptr;
    engine::LogCapture log;
};

constexpr Vec2 Aim{0.3f, -0.4f};

TEST_F(SigningTurnTest, RecognisedSignShootsItsColourAlongTheAimHeldAtTheRelease) {
    recognizer->answer = "zanth:canine";
    bubbles->TriggerRecognizer(Aim, {1, 2});
    // The vocabulary: the level's labels in order, each once.
    ASSERT_EQ(recognizer->vocabularies.size(), 1u);
    EXPECT_EQ(recognizer->vocabularies[0], (std::vector<std::string>{"zanth:cat", "zanth:canine"}));
    EXPECT_EQ(bubbles->SignDetected(), "dog");
    EXPECT_TRUE(log.Contains("Setting Sign"));

    harness.Step(3);
    auto* shot = dynamic_cast<ColorBubble*>(bubbles->LastShotBubble());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Type, ColorBubbleType::Green);
    EXPECT_TRUE(shot->IsShooting());
    EXPECT_TRUE(WordShown(shot));
    EXPECT_EQ(bubbles->LastShotDir(), (engine::Vec3{Aim.x, Aim.y, 0}));
    EXPECT_EQ(Count(), "4");
    EXPECT_TRUE(log.Contains("Creating Primary bubble"));

    // A signing level never brings a next bubble.
    playerScreen->UnlockInput();
    harness.StepSeconds(1);
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);
    EXPECT_FALSE(bubbles->IsAwaitingRecognizedBubble());
}

TEST_F(SigningTurnTest, NothingRecognisedCreatesNoBubble) {
    const std::optional<std::string> answers[] = {std::nullopt, "", "zanth:night, bird"};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.value_or("(none)"));
        recognizer->answer = answer;
        log.Clear();
        bubbles->TriggerRecognizer(Aim, {});
        harness.Step(3);
        EXPECT_TRUE(log.Contains("Null sign, bubble could not be created"));
        EXPECT_EQ(bubbles->LastShotBubble(), nullptr);
        EXPECT_EQ(Count(), "5");
        EXPECT_FALSE(playerScreen->IsInputLocked());
    }
}

TEST_F(SigningTurnTest, SecondSignWhileOneWaitsForTheBoardIsDropped) {
    playerScreen->LockInput();  // the board is still busy
    recognizer->answer = "zanth:cat";
    bubbles->TriggerRecognizer(Aim, {});
    harness.Step(3);
    EXPECT_TRUE(bubbles->IsAwaitingRecognizedBubble());
    recognizer->answer = "zanth:canine";
    bubbles->TriggerRecognizer(Aim, {});
    harness.Step(3);
    EXPECT_TRUE(log.Contains("A recognized bubble is already pending; ignoring this one."));

    playerScreen->UnlockInput();
    harness.Step(3);
    auto* shot = dynamic_cast<ColorBubble*>(bubbles->LastShotBubble());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Type, ColorBubbleType::Red);
    EXPECT_EQ(Count(), "4");
}

TEST_F(SigningTurnTest, LevelSignsSharingALabelEndTheTurnWithoutABubble) {
    LevelInfo level = bubbles->CurrentLevelInfo();
    level.LevelSigns = {"cat", "kitty"};  // kitty's label "zanth:CAT" is cat's in another case
    bubbles->Initialize(level);
    harness.Step();
    recognizer->answer = "zanth:cat";
    bubbles->TriggerRecognizer(Aim, {});
    harness.Step(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "zanth:cat"));
    EXPECT_TRUE(log.Contains("Null sign, bubble could not be created"));
    EXPECT_EQ(bubbles->LastShotBubble(), nullptr);
}

}  // namespace
}  // namespace game::testing
