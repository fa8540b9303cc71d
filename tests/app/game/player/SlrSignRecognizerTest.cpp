/*
 * Checks that the adapter passes its vocabulary to the engine and gives an empty answer both
 * without an engine and with one that has no pipeline.
 */
#include <gtest/gtest.h>

#include "app/game/player/SlrSignRecognizer.h"
#include "app/recognition/engine/SlrEngine.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

TEST(SlrSignRecognizer, ForwardsTheVocabularyAndAnswersNothingWithoutAPipeline) {
    engine::testing::Harness harness;
    auto* adapter = harness.Create("Recognizer")->AddComponent<SlrSignRecognizer>();
    EXPECT_EQ(adapter->TriggerRecognizer(), std::nullopt);  // no engine at all
    // Must do nothing harmful while slrEngine is unset; the later list shows this vocabulary is
    // not carried over.
    adapter->SetSigns({"zanth:cat"});

    auto* slr = harness.Create("SLR Engine")->AddComponent<recognition::SlrEngine>();
    adapter->slrEngine = slr;
    adapter->SetSigns({"zanth:cat", "zanth:canine"});
    EXPECT_EQ(slr->Signs(), (std::vector<std::string>{"zanth:cat", "zanth:canine"}));
    EXPECT_EQ(adapter->TriggerRecognizer(), std::nullopt);
}

}  // namespace
}  // namespace game
