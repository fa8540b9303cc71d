/*
 * Checks the conversion of levels to and from JSON, and what happens to each kind of bad input.
 * ParseLevelInfo returns a level together with a list of issues, while LevelInfoFromJson writes to
 * the log and also pads missing rows and cells. Most tests take a fresh SmallLevel, spoil one
 * part, read it, and compare what survived with what was logged. The damage is graded: a bad tile
 * or row becomes empty with a warning, a bad goal is dropped with an error, and a bad top-level
 * field means no level at all.
 */
#include <gtest/gtest.h>

#include "app/game/level/LevelInfoJson.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using nlohmann::json;

// A small valid level: 2 rows of 3 and 2 cells, level 7.
json SmallLevel() {
    // Row 1 has one cell fewer than Columns, as odd rows do. Tests build on this layout: cell (1,
    // 0) is filled, cell (1, 1) is empty, and the number 7 appears in the expected messages.
    return json::parse(R"({
      "Number": 7, "Rows": 2, "Columns": 3, "NumBubbles": 25,
      "Star1Score": 100, "Star2Score": 200, "Star3Score": 300,
      "BackgroundSprite": "Sprites/Backgrounds/Meadow",
      "Tiles": [
        {"Tiles": [{"kind": "BubbleTileInfo", "Type": 7, "CoverType": 0}, null,
                   {"kind": "RandomBubbleTileInfo", "Type": 1, "CoverType": 2}]},
        {"Tiles": [{"kind": "BlockerTileInfo", "BubbleType": 1}, null]}
      ],
      "AvailableColors": [7, 10], "LevelSigns": ["cat", "dog"],
      "Goals": [{"kind": "CollectBubblesGoal", "Type": 7, "Amount": 5}],
      "IsSuperAimAvailable": true, "IsRainbowBombAvailable": false,
      "IsHorizontalBombAvailable": true, "IsCircleBombAvailable": false,
      "IsZanth": true, "IsZanthAI": false
    })");
}

TEST(LevelInfoJson, EveryKindRoundTripsWithFieldsInOrder) {
    LevelInfo level;
    level.Number = 12;
    level.Rows = 3;
    level.Columns = 3;
    level.NumBubbles = 30;
    level.Star1Score = 1;
    level.Star2Score = 2;
    level.Star3Score = 3;
    level.BackgroundSprite = "Sprites/Backgrounds/Reef";
    // Each of the five tile kinds appears once, along with empty cells, in rows of 3, 2 and 3.
    level.Tiles = {
        {{BubbleTileInfo{ColorBubbleType::ZanthPink, CoverType::Ice},
          RandomBubbleTileInfo{RandomBubbleType::Random10, CoverType::Cloud}, std::nullopt}},
        {{BlockerTileInfo{BlockerBubbleType::StickyBubble},
          BoosterTileInfo{BoosterBubbleType::ColorBomb}}},
        {{CollectableTileInfo{CollectableBubbleType::Fish}, std::nullopt, std::nullopt}},
    };
    level.AvailableColors = {ColorBubbleType::ZanthPink, ColorBubbleType::Blue};
    level.LevelSigns = {"owl", "don't"};
    level.Goals = {
        ClearTopRowGoalInfo{}, CollectBubblesGoalInfo{ColorBubbleType::Blue, 4},
        CollectCollectablesGoalInfo{CollectableBubbleType::Fish, 2}, CollectLeavesGoalInfo{3},
        CollectRandomBubblesGoalInfo{RandomBubbleType::Random2, ColorBubbleType::Blue, 6}};
    level.IsCircleBombAvailable = true;
    level.IsZanthAI = true;

    // The ordered type keeps keys as they were inserted. Plain json sorts them by name, which
    // would make the order check below meaningless.
    nlohmann::ordered_json doc = LevelInfoToJson(level);
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "Number", "Rows", "Columns", "NumBubbles", "Star1Score", "Star2Score",
                  "Star3Score", "BackgroundSprite", "Tiles", "AvailableColors", "LevelSigns",
                  "Goals", "IsSuperAimAvailable", "IsRainbowBombAvailable",
                  "IsHorizontalBombAvailable", "IsCircleBombAvailable", "IsZanth", "IsZanthAI"}));
    EXPECT_EQ(doc["Tiles"][0]["Tiles"][0].dump(),
              R"({"kind":"BubbleTileInfo","Type":12,"CoverType":1})");
    EXPECT_EQ(doc["Tiles"][1]["Tiles"][0].dump(), R"({"kind":"BlockerTileInfo","BubbleType":3})");
    // Random2 and Blue are both stored as 1, so in this text only the key names tell Type and
    // ConcreteType apart.
    EXPECT_EQ(doc["Goals"][4].dump(),
              R"({"kind":"CollectRandomBubblesGoal","Type":1,"ConcreteType":1,"Amount":6})");

    // Going through text and back puts the level through the same form a level file has, instead
    // of handing over the in-memory document.
    LevelParseResult back = ParseLevelInfo(json::parse(doc.dump()));
    ASSERT_NE(back.Level, nullptr);
    EXPECT_TRUE(back.Issues.empty());
    EXPECT_EQ(*back.Level, level);
}

TEST(LevelInfoJson, ABadTileEntryBecomesAnEmptyCellWithALogLineNamingTheCell) {
    struct Case {
        const char* entry;
        const char* message;
    };
    // Several values sit just past the end of their range, such as 15 for 0 to 14 and 10 for 0 to
    // 9, to pin the upper limit. Others have the wrong type: the text "3" and the fraction 1.5
    // must not be converted to a number that fits.
    const Case cases[] = {
        {R"({"kind": "LeafTileInfo"})", R"(unknown tile kind "LeafTileInfo")"},
        {R"({"Type": 3, "CoverType": 0})", R"(no "kind")"},
        {R"(5)", "should be null or an object"},
        {R"({"kind": "BubbleTileInfo", "Type": 15, "CoverType": 0})",
         R"("Type" should be a ColorBubbleType value (0 to 14), got 15)"},
        {R"({"kind": "BubbleTileInfo", "Type": "3", "CoverType": 0})", R"("Type" should be)"},
        {R"({"kind": "BubbleTileInfo", "Type": 3})", R"("CoverType" is missing)"},
        {R"({"kind": "BubbleTileInfo", "Type": 3, "CoverType": 3})", R"("CoverType" should be)"},
        {R"({"kind": "RandomBubbleTileInfo", "Type": 10, "CoverType": 0})",
         "RandomBubbleType value (0 to 9)"},
        {R"({"kind": "BlockerTileInfo", "BubbleType": 4})", "BlockerBubbleType value"},
        {R"({"kind": "BoosterTileInfo", "BubbleType": 1.5})", "BoosterBubbleType value"},
        {R"({"kind": "CollectableTileInfo", "Type": 1})", "CollectableBubbleType value"},
    };
    for (const Case& c : cases) {
        json doc = SmallLevel();
        // Messages count rows and columns from 0, so a fault in this cell is reported as row 1,
        // column 1.
        doc["Tiles"][1]["Tiles"][1] = json::parse(c.entry);
        engine::LogCapture log;
        auto level = LevelInfoFromJson(doc);
        ASSERT_NE(level, nullptr) << c.entry;
        EXPECT_EQ(level->TileAt(1, 1), nullptr) << c.entry;
        EXPECT_NE(level->TileAt(1, 0), nullptr) << c.entry;  // the rest of the row is kept
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level 7, row 1, column 1: "))
            << c.entry;
        EXPECT_TRUE(log.Contains(c.message)) << c.entry;
    }
}

TEST(LevelInfoJson, ABadRowIsEmptyAndABadGoalIsLeftOut) {
    json doc = SmallLevel();
    // A bare list stands where an object with a "Tiles" list is expected. Its three numbers are
    // not read as cells; the whole row is given up and gets a single warning.
    doc["Tiles"][0] = json::array({1, 2, 3});
    // An unknown kind, a known kind without its Amount, and a goal that needs no further fields.
    // The last one moves from index 2 to index 0 once the others are dropped, while the messages
    // keep the positions from the document.
    doc["Goals"] = json::parse(R"([{"kind": "ScoreGoal"}, {"kind": "CollectLeavesGoal"},
                                   {"kind": "ClearTopRowGoal"}])");
    engine::LogCapture log;
    auto level = LevelInfoFromJson(doc);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Tiles[0].Tiles.size(), 3u);  // filled to the row's width
    for (int c = 0; c < 3; ++c) EXPECT_EQ(level->TileAt(0, c), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level 7, row 0: a row should be"));
    ASSERT_EQ(level->Goals.size(), 1u);
    EXPECT_EQ(GoalKindName(level->Goals[0]), "ClearTopRowGoal");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, R"(level 7, goal 0: unknown goal kind "ScoreGoal")"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, R"(level 7, goal 1: field "Amount" is missing)"));
}

// Each case spoils one thing in a valid level. The result must be null, not a partly filled level,
// and the log must give both the cause and the consequence.
TEST(LevelInfoJson, ADocumentThatIsNotALevelGivesNoLevelAndAnErrorLine) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. The document is passed
        // by reference because the first case replaces it as a whole.
        void (*change)(json&);
        const char* message;
    };
    // The number cases cover different failures: 2.5 must not be cut to 2, 1LL << 40 is a whole
    // number but too big for a 32-bit int, and -1, 0 and 100000 are proper integers outside the
    // allowed board size. A flag of 1 is not taken as true.
    const Case cases[] = {
        {"not an object", [](json& d) { d = json::array(); }, "should be a JSON object"},
        {"missing field", [](json& d) { d.erase("Rows"); }, R"(field "Rows" is missing)"},
        {"text for a number", [](json& d) { d["Rows"] = "2"; }, R"(field "Rows" should be)"},
        {"fraction", [](json& d) { d["NumBubbles"] = 2.5; }, R"(field "NumBubbles" should be)"},
        {"number too large", [](json& d) { d["Number"] = 1LL << 40; }, R"(field "Number")"},
        {"negative rows", [](json& d) { d["Rows"] = -1; }, "Rows -1 is outside"},
        {"no columns", [](json& d) { d["Columns"] = 0; }, "Columns 0 is outside"},
        {"huge board", [](json& d) { d["Rows"] = 100000; }, "Rows 100000 is outside"},
        {"tiles not a list", [](json& d) { d["Tiles"] = json::object(); }, R"("Tiles" should be)"},
        {"colour out of range",
         [](json& d) {
             // The 7 at index 0 is valid, so the message has to name index 1, where 99 stands.
             d["AvailableColors"] = {7, 99};
         },
         "AvailableColors[1] should be a ColorBubbleType"},
        {"sign not a text",
         [](json& d) {
             // The JSON library turns a braced list into an object only if each element is itself
             // a pair that starts with a text. This one therefore becomes the list ["cat", 3].
             d["LevelSigns"] = {"cat", 3};
         },
         "LevelSigns[1] should be a text"},
        {"flag not a bool", [](json& d) { d["IsZanth"] = 1; }, R"(field "IsZanth" should be)"},
        {"sprite not a text", [](json& d) { d["BackgroundSprite"] = 4; },
         R"(field "BackgroundSprite" should be)"},
    };
    for (const Case& c : cases) {
        json doc = SmallLevel();
        c.change(doc);
        engine::LogCapture log;
        EXPECT_EQ(LevelInfoFromJson(doc), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.name;
        EXPECT_TRUE(log.Contains("the level is not loaded")) << c.name;
    }
}

// A value nested far deeper than any level needs is refused with a clear error wherever it sits
// (also where an error message would quote it, or in a field nothing reads), and neither reading
// nor reporting it recurses without a bound.
TEST(LevelInfoJson, ADeeplyNestedValueIsRefusedWithoutOverflowingTheStack) {
    constexpr int kDepth = 100000;
    // As many closing as opening brackets, which gives valid JSON: empty lists nested 100000 deep.
    const std::string deepList = std::string(kDepth, '[') + std::string(kDepth, ']');
    std::string deepObject;
    // Each round opens one more object under the key "a". The 1 is the innermost value, and the
    // same number of closing braces follows it.
    for (int i = 0; i < kDepth; ++i) deepObject += R"({"a":)";
    deepObject += "1" + std::string(kDepth, '}');
    // The first three put the deep value where a tile, a colour or a sign belongs. "Notes" is not
    // a key that LevelInfoToJson writes, so it covers the field nobody reads.
    const struct {
        const char* field;
        std::string value;
    } cases[] = {
        {"Tiles", R"([{"Tiles":[)" + deepList + "]}]"},
        {"AvailableColors", "[" + deepList + "]"},
        {"LevelSigns", "[" + deepObject + "]"},
        {"Notes", deepList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        json doc = SmallLevel();
        // The parsed value is a temporary and is moved into the document. Copying it would make
        // the library recurse once per nesting level, so keep it from being copied here.
        doc[c.field] = json::parse(c.value);
        engine::LogCapture log;
        EXPECT_EQ(LevelInfoFromJson(doc), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than"));
        EXPECT_TRUE(log.Contains("the level is not loaded"));
        // The deep list alone is 200000 characters long, so a message below this limit cannot
        // contain it whole.
        for (const auto& entry : log.Entries()) EXPECT_LT(entry.message.size(), 1000u);
    }
}

// Error messages quote a bad value briefly: a long or deep value is cut, never printed whole.
TEST(LevelInfoJson, MessagesQuoteABadValueBriefly) {
    json doc = SmallLevel();
    // Builds a list whose only sign is itself a list holding one very long text. The quoted value
    // therefore starts with a bracket and a quotation mark before the cut.
    doc["LevelSigns"] = json::array({json::array({std::string(100000, 'x')})});
    engine::LogCapture log;
    EXPECT_EQ(LevelInfoFromJson(doc), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, R"(LevelSigns[0] should be a text, got [")"));
    for (const auto& entry : log.Entries()) EXPECT_LT(entry.message.size(), 1000u);
}

TEST(LevelInfoJson, TheLoaderFillsMissingRowsAndCellsButTheParserKeepsTheAsset) {
    json doc = SmallLevel();
    // The document now disagrees with itself in three ways: Rows says 4 but two rows are stored,
    // row 1 has one entry instead of two, and row 0 gets four instead of three.
    doc["Rows"] = 4;
    doc["Tiles"][1]["Tiles"] =
        json::array({json::parse(R"({"kind": "BoosterTileInfo", "BubbleType": 0})")});
    doc["Tiles"][0]["Tiles"].push_back(nullptr);  // one entry too many stays as it is

    // The parser accepts all of this without an issue and keeps the two stored rows, so the
    // padding checked further down is done by LevelInfoFromJson.
    LevelParseResult raw = ParseLevelInfo(doc);
    ASSERT_NE(raw.Level, nullptr);
    EXPECT_TRUE(raw.Issues.empty());
    EXPECT_EQ(raw.Level->Tiles.size(), 2u);

    engine::LogCapture log;
    auto level = LevelInfoFromJson(doc);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Tiles.size(), 4u);
    // Row 0 keeps its surplus entry (4), row 1 is padded from 1 to 2, and rows 2 and 3 are added
    // with the widths of an even and an odd row, 3 and 2.
    const size_t widths[] = {4, 2, 3, 2};
    for (size_t r = 0; r < 4; ++r) EXPECT_EQ(level->Tiles[r].Tiles.size(), widths[r]) << r;
    // Padding goes after the stored entries, so the booster is still in column 0.
    EXPECT_NE(level->TileAt(1, 0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level 7: 2 rows for Rows 4"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "level 7, row 1: 1 tile entries for a row of 2"));
}

TEST(LevelInfoJson, ANullSpriteAndAStoredConcreteColourAreOptional) {
    json doc = SmallLevel();
    // Null is read as an empty text, unlike a number in this field, which makes the whole level
    // fail.
    doc["BackgroundSprite"] = nullptr;
    LevelParseResult parsed = ParseLevelInfo(doc);
    ASSERT_NE(parsed.Level, nullptr);
    EXPECT_EQ(parsed.Level->BackgroundSprite, "");

    // The stored concrete colour is overwritten at level set-up, so whatever stands there (or
    // nothing) keeps the goal.
    for (const char* concrete : {"", R"(, "ConcreteType": 99)", R"(, "ConcreteType": "Red")",
                                 R"(, "ConcreteType": null)"}) {
        // Each fragment brings its own leading comma, so the empty one still leaves valid JSON,
        // with the key absent.
        doc["Goals"] =
            json::parse(std::string(R"([{"kind": "CollectRandomBubblesGoal", "Type": 1)") +
                        concrete + R"(, "Amount": 3}])");
        parsed = ParseLevelInfo(doc);
        ASSERT_NE(parsed.Level, nullptr) << concrete;
        // Not even an issue may be reported, so an out-of-range 99 or a text in this field has to
        // go unremarked.
        EXPECT_TRUE(parsed.Issues.empty()) << concrete;
        ASSERT_EQ(parsed.Level->Goals.size(), 1u) << concrete;
        // std::get throws if the goal is of another kind, so this line also checks the kind.
        // ConcreteType is left out of the comparisons below because its value does not matter
        // here.
        const auto& goal = std::get<CollectRandomBubblesGoalInfo>(parsed.Level->Goals[0]);
        EXPECT_EQ(goal.Type, RandomBubbleType::Random2);
        EXPECT_EQ(goal.Amount, 3);
    }
}

}  // namespace
}  // namespace game
