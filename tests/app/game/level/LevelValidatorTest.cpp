/*
 * Runs LevelValidator over small JSON levels on disk and checks its findings as lines of text. The
 * first test takes one file at a time and compares message fragments, the number of findings and
 * the path in front of each. The second checks the whole folder in one call and looks at the file
 * count and the order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/levels/LevelValidator.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(ZANTH_SOURCE_DIR) / "tests/fixtures/levels";

// Searching for a part of the line lets the table leave out the path in front and any wording that
// follows the fragment.
bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(LevelValidator, ReportsEachFaultOfASmallFixtureWithLevelAndCell) {
    struct Case {
        const char* file;
        std::vector<std::string> findings;  // each must appear, and nothing else
    };
    // The fixture numbered/7.json is reported as level 8 because findings name a level by its
    // Number, not by its file name.
    const Case cases[] = {
        {"valid.json", {}},
        {"short_rows.json", {"level 1: 2 rows of tiles for Rows 3"}},
        {"wrong_row_width.json",
         {"level 1, row 0: 2 tile entries for a row of 3 cells",
          "level 1, row 1: 3 tile entries for a row of 2 cells"}},
        {"signs_colors_mismatch.json", {"level 1: 1 LevelSigns for 2 AvailableColors"}},
        {"color_outside.json",
         {"level 1, row 0, column 2: colour ZanthPink (12) is not one of AvailableColors",
          "level 1, goal 0: colour Yellow (9) is not one of AvailableColors",
          "level 1, goal 1: Random3 names a slot past the 2 AvailableColors"}},
        {"unknown_kinds.json",
         {R"(level 1, row 0, column 2: unknown tile kind "LeafTileInfo")",
          R"(level 1, goal 0: unknown goal kind "ScoreGoal")"}},
        {"duplicates.json",
         {"colour Red (7) stands twice in AvailableColors", R"(sign "cat" stands twice)"}},
        {"numbered/7.json", {"level 8: the file name gives level 7 but Number is 8"}},
        {"not_json.json", {"not_json.json: not valid JSON"}},
        {"broken.json", {R"(level 1: field "Rows" should be)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found = LevelValidator::CheckFile(kFixtures / c.file);
        for (const auto& expected : c.findings) {
            EXPECT_TRUE(AnyContains(found, expected)) << c.file << ": " << expected;
        }
        // The exact count catches a finding that no fragment in the table names.
        EXPECT_EQ(found.size(), c.findings.size()) << c.file;
        for (const auto& line : found) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes this a prefix test.
            EXPECT_EQ(line.rfind((kFixtures / c.file).generic_string(), 0), 0u) << line;
        }
    }
}

TEST(LevelValidator, AFolderIsCheckedFileByFileInPathOrder) {
    int files = 0;
    std::vector<std::string> found = LevelValidator::CheckPath(kFixtures, &files);
    // The ten files include numbered/7.json, so the walk has to enter subfolders.
    EXPECT_EQ(files, 10);
    // Stops the test here on an empty list, since front and back below need at least one line.
    ASSERT_FALSE(found.empty());
    EXPECT_NE(found.front().find("broken.json"), std::string::npos);
    EXPECT_NE(found.back().find("wrong_row_width.json"), std::string::npos);
}

}  // namespace
}  // namespace game
