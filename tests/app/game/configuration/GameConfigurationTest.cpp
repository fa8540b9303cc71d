/*
 * Checks how GameConfiguration is loaded from its JSON asset and what happens when that asset is
 * incomplete, wrong or absent. One test reads the packaged asset; the fixture's tests point
 * Resources at a temporary folder, write a JSON text there, call Load and compare the result and
 * the captured log. Load gives a usable configuration in the cases tried here, so a failure shows
 * in the log and not as a null pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/gameplay/GameConfiguration.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

constexpr const char* Path = GameConfiguration::ResourcePath;

// An asset folder of its own for one test; the packaged folder comes back afterwards.
class ConfigurationAsset : public ::testing::Test {
protected:
    // The root is set for the whole process, so TearDown has to undo it, or later tests would
    // still look in this test's folder.
    void SetUp() override { engine::Resources::SetRoot(folder.Path()); }
    void TearDown() override { engine::Resources::SetRoot({}); }
    void Write(const std::string& json) const { folder.Write(std::string(Path) + ".json", json); }

    TempFolder folder;
    engine::LogCapture log;
};

TEST(GameConfiguration, PackagedAssetHoldsTheBuiltInValues) {
    engine::LogCapture log;
    const auto packaged = GameConfiguration::Load();
    ASSERT_NE(packaged, nullptr);
    // Ties the asset to the defaults in the code: a value changed in one of the two places only
    // fails here.
    EXPECT_EQ(*packaged, GameConfiguration{});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GameConfiguration"));
    // The levels' star thresholds are set for this score per bubble.
    EXPECT_EQ(packaged->DefaultBubbleScore, 10);
    EXPECT_EQ(GameConfiguration::Shared(), GameConfiguration::Shared());
}

TEST_F(ConfigurationAsset, EveryFieldReadsIntoItsOwnMember) {
    // Fifteen different values, so fields that are swapped or read twice show up. `read` lists the
    // members in the order of this JSON, which is what lets the loop expect i + 1.
    Write(R"({"DefaultBubbleScore": 1, "MaxLives": 2, "TimeToNextLife": 3, "LivesRefillCost": 4,
              "InitialCoins": 5, "SuperAimBoosterAmount": 6, "SuperAimBoosterPrice": 7,
              "RainbowBubbleBoosterAmount": 8, "RainbowBubbleBoosterPrice": 9,
              "HorizontalBombBoosterAmount": 10, "HorizontalBombBoosterPrice": 11,
              "CircleBombBoosterAmount": 12, "CircleBombBoosterPrice": 13,
              "NumExtraBubbles": 14, "ExtraBubblesCost": 15})");
    const auto c = GameConfiguration::Load();
    const int read[] = {c->DefaultBubbleScore,
                        c->MaxLives,
                        c->TimeToNextLife,
                        c->LivesRefillCost,
                        c->InitialCoins,
                        c->SuperAimBoosterAmount,
                        c->SuperAimBoosterPrice,
                        c->RainbowBubbleBoosterAmount,
                        c->RainbowBubbleBoosterPrice,
                        c->HorizontalBombBoosterAmount,
                        c->HorizontalBombBoosterPrice,
                        c->CircleBombBoosterAmount,
                        c->CircleBombBoosterPrice,
                        c->NumExtraBubbles,
                        c->ExtraBubblesCost};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(read[i], i + 1) << "field " << i;
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigurationAsset, AFieldLeftOutKeepsItsBuiltInValue) {
    // An unknown field costs only a warning; the MaxLives beside it is still taken.
    Write(R"({"MaxLives": 3, "Typo": 1})");
    GameConfiguration expected;
    expected.MaxLives = 3;
    EXPECT_EQ(*GameConfiguration::Load(), expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unknown field \"Typo\""));
}

// A value nested far deeper than any configuration, which a message quoting it whole would
// overflow the stack printing.
const char* DeeplyNested() {
    // Static, because the caller gets only a pointer, which must stay valid after the return.
    static const std::string json =
        R"({"MaxLives": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    return json.c_str();
}

TEST_F(ConfigurationAsset, AnUnreadableAssetIsLoggedAndGivesTheBuiltInValues) {
    struct Case {
        const char* what;
        const char* json;  // null: no file
        const char* logged;
    };
    // One bad field gives up the whole asset, not just that field. 2.5 is refused and not rounded,
    // and 3000000000 is beyond the 2147483647 that a 32-bit int can hold. The last column is the
    // piece of the message that names the cause.
    for (const Case& c : {Case{"missing", nullptr, "no readable configuration"},
                          Case{"not JSON", "{ MaxLives: 3", "could not load"},
                          Case{"not an object", "[1, 2]", "not a JSON object"},
                          Case{"a float", R"({"MaxLives": 2.5})", "\"MaxLives\" should be"},
                          Case{"a string", R"({"LivesRefillCost": "100"})", "should be"},
                          Case{"too large", R"({"InitialCoins": 3000000000})", "should be"},
                          Case{"nested 100,000 deep", DeeplyNested(), "should be"}}) {
        // Drops the file and then the log of the row before, so that neither an old asset nor an
        // old message can satisfy this row.
        std::filesystem::remove_all(folder.Path() / "Configuration");
        if (c.json) Write(c.json);
        log.Clear();
        const auto config = GameConfiguration::Load();
        ASSERT_NE(config, nullptr) << c.what;
        EXPECT_EQ(*config, GameConfiguration{}) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "using the built-in values")) << c.what;
    }
}

TEST_F(ConfigurationAsset, ALifePeriodBelowOneSecondBecomesOneSecond) {
    // Zero is lifted to 1, and the warning quotes the value that was replaced.
    Write(R"({"TimeToNextLife": 0})");
    EXPECT_EQ(GameConfiguration::Load()->TimeToNextLife, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TimeToNextLife 0"));
}

}  // namespace
}  // namespace game
