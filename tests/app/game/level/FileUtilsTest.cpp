/*
 * Checks loading levels by number, first on small files made for the purpose and then on the
 * packaged assets. The fixture writes JSON into a temporary folder and points the engine's
 * resource root at it, while the packaged test points the root at the source tree and walks the
 * levels upwards from 1. That root is shared by the whole process, so it has to be set before a
 * load and is put back to an empty path afterwards. Captured logs tell a level that is simply
 * absent from one that is damaged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/game/level/FileUtils.h"
#include "app/game/level/LevelInfoJson.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// An asset folder of its own for each test, removed afterwards.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep this folder apart from those of other
        // tests and of other runs going on at the same time.
        root = fs::temp_directory_path() /
               ("zanth-levels-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Levels");
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        // The root is reset before the folder is deleted, so the resources never point at a folder
        // that is gone.
        engine::Resources::SetRoot({});
        fs::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is written
        // out before a test tries to load it.
        std::ofstream(root / relative) << text;
    }
    // Writes a one-row level with a bubble and an empty cell. It goes through LevelInfoToJson, so
    // these tests depend on the writer as well as the loader.
    void WriteLevel(int number) {
        LevelInfo level;
        level.Number = number;
        level.Rows = 1;
        level.Columns = 2;
        level.Tiles = {{{BubbleTileInfo{}, std::nullopt}}};
        level.AvailableColors = {ColorBubbleType::Black};
        level.LevelSigns = {"cat"};
        Write("Levels/" + std::to_string(number) + ".json", LevelInfoToJson(level).dump());
    }

    fs::path root;
};

TEST_F(FileUtilsTest, LoadLevelReadsLevelsByNumberAfreshOnEveryCall) {
    WriteLevel(7);
    WriteLevel(0);
    EXPECT_EQ(FileUtils::LevelPath(7), "Levels/7");
    auto first = FileUtils::LoadLevel(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Number, 7);
    // Spoils the first copy. If the loader handed out a shared or cached object, the second load
    // would show number 99 and no rows.
    first->Number = 99;
    first->Tiles.clear();
    auto second = FileUtils::LoadLevel(7);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->Number, 7);
    EXPECT_EQ(second->Tiles.size(), 1u);

    auto zero = FileUtils::LoadLevel(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->Number, 0);
}

TEST_F(FileUtilsTest, AMissingLevelIsNullQuietlyAndABrokenOneIsNullWithALogLine) {
    // Level 8 is valid JSON that lacks required fields, while level 9 breaks off in the middle of
    // a value and is not JSON at all.
    Write("Levels/8.json", R"({"Number": 8})");
    Write("Levels/9.json", R"({"Number": 9, "Rows": )");
    engine::LogCapture log;
    EXPECT_EQ(FileUtils::LoadLevel(5), nullptr);
    EXPECT_EQ(FileUtils::LoadLevel(-1), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(FileUtils::LoadLevel(8), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, R"(level 8: field "Rows" is missing)"));
    // Without this, the entry logged for level 8 would satisfy the check for level 9.
    log.Clear();
    EXPECT_EQ(FileUtils::LoadLevel(9), nullptr);
    EXPECT_FALSE(log.Entries().empty());
}

TEST_F(FileUtilsTest, FileExistsAnswersForResourcesOfAnyType) {
    WriteLevel(3);
    // The content is no image, so the check below passes only if existence is answered without
    // decoding the file.
    Write("Sprites/Bubbles/Red.png", "not really a picture");
    EXPECT_TRUE(FileUtils::FileExists("Levels/3"));
    EXPECT_FALSE(FileUtils::FileExists("Levels/4"));
    EXPECT_TRUE(FileUtils::FileExists("Sprites/Bubbles/Red"));
    EXPECT_FALSE(FileUtils::FileExists("../Levels/3"));
}

// The packaged levels: each loads cleanly; odd levels are regular and even ones signing levels;
// together they use every tile, cover, blocker, booster, collectable and goal kind; their
// backgrounds are packaged sprites.
TEST(PackagedLevels, LoadCleanlyAlternateKindsAndUseEveryKind) {
    engine::Resources::SetRoot(fs::path(ZANTH_SOURCE_DIR) / "assets");
    std::set<std::string> kinds;
    // Each enum value met, paired with its group, because the numbers overlap: cover 1 and blocker
    // 1 must count separately.
    std::set<std::pair<std::string, int>> values;
    int count = 0;
    // The walk ends at the first number without a file, so a gap hides all later levels. With
    // level 12 absent, count would stop at 11 and fail the minimum below.
    for (int n = 1; FileUtils::FileExists(FileUtils::LevelPath(n)); ++n) {
        engine::LogCapture log;
        auto level = FileUtils::LoadLevel(n);
        ASSERT_NE(level, nullptr) << n;
        // The streamed text is evaluated only when the expectation fails, which means there is at
        // least one entry, so index 0 is valid there.
        EXPECT_TRUE(log.Entries().empty())
            << "level " << n << " logged " << log.Entries()[0].message;
        EXPECT_EQ(level->Number, n);
        EXPECT_TRUE(FileUtils::FileExists(level->BackgroundSprite)) << level->BackgroundSprite;
        EXPECT_EQ(level->IsZanthAI, n % 2 == 0) << n;
        if (level->IsZanthAI) {
            EXPECT_LE(level->AvailableColors.size(), 5u) << n;
        }
        EXPECT_GE(level->LevelSigns.size(), 2u) << n;
        EXPECT_LE(level->LevelSigns.size(), 5u) << n;
        for (const LevelRow& row : level->Tiles) {
            for (const auto& tile : row.Tiles) {
                if (!tile) continue;
                kinds.insert(std::string(TileKindName(*tile)));
                if (auto* b = std::get_if<BubbleTileInfo>(&*tile))
                    values.insert({"cover", ToInt(b->CoverType)});
                if (auto* r = std::get_if<RandomBubbleTileInfo>(&*tile))
                    values.insert({"cover", ToInt(r->CoverType)});
                if (auto* b = std::get_if<BlockerTileInfo>(&*tile))
                    values.insert({"blocker", ToInt(b->BubbleType)});
                if (auto* b = std::get_if<BoosterTileInfo>(&*tile))
                    values.insert({"booster", ToInt(b->BubbleType)});
                if (auto* c = std::get_if<CollectableTileInfo>(&*tile))
                    values.insert({"collectable", ToInt(c->Type)});
            }
        }
        for (const GoalInfo& goal : level->Goals) kinds.insert(std::string(GoalKindName(goal)));
        ++count;
    }
    engine::Resources::SetRoot({});
    EXPECT_GE(count, 30);
    for (const char* kind :
         {"BubbleTileInfo", "RandomBubbleTileInfo", "BlockerTileInfo", "BoosterTileInfo",
          "CollectableTileInfo", "ClearTopRowGoal", "CollectBubblesGoal", "CollectCollectablesGoal",
          "CollectLeavesGoal", "CollectRandomBubblesGoal"}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
    // Asks for each value from 0 to n - 1, so a new enumerator makes this test fail until some
    // packaged level uses it.
    auto expectAll = [&](const std::string& what, int n) {
        for (int v = 0; v < n; ++v) EXPECT_TRUE(values.contains({what, v})) << what << " " << v;
    };
    expectAll("cover", EnumCount<CoverType>);
    expectAll("blocker", EnumCount<BlockerBubbleType>);
    expectAll("booster", EnumCount<BoosterBubbleType>);
    expectAll("collectable", EnumCount<CollectableBubbleType>);
}

}  // namespace
}  // namespace game
