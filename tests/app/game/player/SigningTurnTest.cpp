/*
 * Plays turns of a signing level, where a recognised sign, not a waiting bubble, supplies the
 * shot. TriggerRecognizer() hands the level's labels to the scripted recogniser, maps the answer
 * back to a level sign and its colour, and the bubble is created and shot over the following
 * frames once the input is open. One such bubble can be pending at a time. Energy and booster
 * bubbles use the same launcher and bypass recognition, so the tests also check how the two kinds
 * of turn exclude each other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayerScene.h"
#include "app/game/bubbles/PurchasableBoosterBubble.h"
#include "engine/core/Log.h"
#include "tests/app/catalogue/CatalogueFolder.h"

namespace game::testing {
namespace {

using engine::Vec2;

// Answers the scripted label and records the vocabulary it was given.
class ScriptedRecognizer : public engine::Component, public ISignRecognizer {
public:
    // Stays in force for later calls until a test changes it; nullopt means that nothing was
    // recognised.
    std::optional<std::string> answer;
    // One entry per SetSigns() call, so the size also tells how often a recognition was prepared.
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
        // Chosen before Initialize(), so that the level's signs are looked up in the fixture
        // catalogue.
        folder.UseFixtureManifest();
        recognizer = harness.Create("Recognizer")->AddComponent<ScriptedRecognizer>();
        bubbles->recognizer = recognizer;
        LevelInfo level;
        level.Number = 1;
        level.NumBubbles = 5;
        level.IsZanthAI = true;
        level.AvailableColors = {ColorBubbleType::Red, ColorBubbleType::Green,
                                 ColorBubbleType::Blue};
        // Signs pair with the colours by position: red "cat", green "dog", blue "cat". The
        // repeated "cat" exercises both the vocabulary without duplicates and the choice between
        // two colours for one label.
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
    // The label differs from the sign's name: "zanth:canine" leads to "dog", the second sign, and
    // so to green.
    recognizer->answer = "zanth:canine";
    bubbles->TriggerRecognizer(Aim, {1, 2});
    // The vocabulary: the level's labels in order, each once.
    ASSERT_EQ(recognizer->vocabularies.size(), 1u);
    EXPECT_EQ(recognizer->vocabularies[0], (std::vector<std::string>{"zanth:cat", "zanth:canine"}));
    EXPECT_EQ(bubbles->SignDetected(), "dog");
    EXPECT_TRUE(log.Contains("Setting Sign"));

    // The sign is known as soon as the trigger returns; the bubble gets a few frames to be created
    // and shot.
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

// A turn without a usable sign costs nothing: no shot, no bubble off the count and no lock left
// behind. The "owl" label is in the catalogue but not among this level's signs, so knowing a label
// is not enough.
TEST_F(SigningTurnTest, NothingRecognisedCreatesNoBubble) {
    const std::optional<std::string> answers[] = {std::nullopt, "", "zanth:night, bird"};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.value_or("(none)"));
        recognizer->answer = answer;
        // Cleared on each pass, or the message of an earlier answer would satisfy the check.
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
    // Keeps the first sign's bubble pending, which is the state the second sign has to run into.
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
    // Red shows that "cat" was kept and "dog", which is green, dropped. It also shows that "cat"
    // resolves to its first colour, not to the blue of its second entry. The count falls by one,
    // from 5 to 4.
    EXPECT_EQ(shot->Type, ColorBubbleType::Red);
    EXPECT_EQ(Count(), "4");
}

TEST_F(SigningTurnTest, LevelSignsSharingALabelEndTheTurnWithoutABubble) {
    LevelInfo level = bubbles->CurrentLevelInfo();
    // Unlike the repeated "cat", these are two different signs behind one label, so the answer
    // cannot be traced back to a single sign. The clash is logged as an error and the turn ends.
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

// With no bubble ever waiting at a signing level's launcher, the energy and booster bubbles take
// it while the turn is idle, and the release shoots them without asking the recogniser.
TEST_F(SigningTurnTest, SpecialBubblesTakeTheIdleLauncherAndShootWithoutASign) {
    // Five fills, then a press on the orb, bring the energy bubble to the launcher.
    for (int i = 0; i < 5; ++i) bubbles->FillEnergyOrb();
    bubbles->ProcessInput(orb);
    engine::SceneObject* energy = bubbles->CurrentBubble();
    ASSERT_NE(energy, nullptr);
    EXPECT_TRUE(bubbles->IsSpecialBubbleActive());
    harness.StepSeconds(0.3);  // its flight from the orb to the launcher
    ExpectAt(energy, launcher);

    // A valid answer stands ready, so a recognition made by mistake would show up in the
    // vocabularies and in the bubble that was shot.
    recognizer->answer = "zanth:cat";
    bubbles->TriggerRecognizer(Aim, {});
    EXPECT_TRUE(recognizer->vocabularies.empty()) << "no recognition for a special bubble";
    EXPECT_EQ(bubbles->LastShotBubble(), energy->GetComponent<Bubble>());
    EXPECT_EQ(Count(), "5") << "a special bubble uses up no bubble";
    playerScreen->UnlockInput();
    // Called by hand to finish the special bubble's turn; after it the launcher is free again.
    bubbles->OnSpecialBubbleShot();
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);

    // A booster bubble likewise, but not while the shot's board is busy or a sign waits for it.
    playerScreen->LockInput();
    // Refused because the input is locked, although the launcher is empty.
    EXPECT_FALSE(bubbles->CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType::CircleBomb));
    // The answer is still "zanth:cat", so this leaves a red bubble pending behind the lock.
    bubbles->TriggerRecognizer(Aim, {});
    harness.Step(2);
    ASSERT_TRUE(bubbles->IsAwaitingRecognizedBubble());
    playerScreen->UnlockInput();
    // The input is open now, but the pending sign has a claim on the launcher until its bubble has
    // been shot.
    EXPECT_FALSE(bubbles->CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType::CircleBomb));
    harness.Step(3);
    // The sign's shot locked the input again. Opening it and letting a second pass ends that turn,
    // and the same booster request now succeeds.
    playerScreen->UnlockInput();
    harness.StepSeconds(1);
    ASSERT_TRUE(bubbles->CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType::CircleBomb));
    ExpectAt(bubbles->CurrentBubble(), launcher);
    // The pending sign above did use the recogniser, so the check compares against this count
    // instead of expecting none.
    const size_t recognitions = recognizer->vocabularies.size();
    bubbles->TriggerRecognizer(Aim, {});
    EXPECT_EQ(recognizer->vocabularies.size(), recognitions);
    ASSERT_NE(bubbles->LastShotBubble(), nullptr);
    EXPECT_NE(bubbles->LastShotBubble()->GetComponent<PurchasableBoosterBubble>(), nullptr);
}

}  // namespace
}  // namespace game::testing
