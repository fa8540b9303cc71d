#pragma once
// The JSON form of a level asset: an object with every LevelInfo field by name, in field order;
// enumeration values as integers; Tiles as a list of rows, each {"Tiles": [entries]}, each entry
// null (an empty cell) or a record tagged with its kind, {"kind": "BubbleTileInfo", "Type": 3,
// "CoverType": 0}; Goals as tagged records, {"kind": "CollectBubblesGoal", "Type": 3, "Amount":
// 10}.
//
// Reading never throws. A document that is not a level (not an object, a field missing or of the
// wrong type, a colour list entry that is no colour, a board size out of range) gives no level. A
// bad tile entry (unknown kind, a field missing or of the wrong type or range) becomes an empty
// cell, a bad row an empty row, and a bad goal is left out; each is reported with level and cell.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game/level/LevelInfo.h"
#include "engine/core/Log.h"

namespace game {

// Largest board a level asset may describe; larger sizes mark the document as broken.
inline constexpr int kMaxLevelRows = 1000;
inline constexpr int kMaxLevelColumns = 100;

// One problem found while reading a level asset. Warning: a cell, row or goal was dropped or
// filled in. Error: a goal was dropped, or the document is not a level.
struct LevelIssue {
    engine::LogLevel Severity = engine::LogLevel::Warning;
    // "level 7, row 2, column 4: unknown tile kind \"Foo\"; the cell stays empty"
    std::string Message;
};

struct LevelParseResult {
    // Null when the document is not a level.
    std::shared_ptr<LevelInfo> Level;
    std::vector<LevelIssue> Issues;
};

// Reads the document as written: rows and cells are neither added nor removed.
[[nodiscard]] LevelParseResult ParseLevelInfo(const nlohmann::json& json);

// The loader's form: reads the document, logs every issue, then fills rows missing below Rows and
// cells missing at the end of a row with empty cells (logging each), so that every cell of rows
// 0 to Rows - 1 can be read. Null when the document is not a level.
[[nodiscard]] std::shared_ptr<LevelInfo> LevelInfoFromJson(const nlohmann::json& json);

// Adds empty rows up to Rows and empty cells up to each row's width; returns what it added, one
// issue per row.
std::vector<LevelIssue> PadLevelTiles(LevelInfo& level);

// The document of a level; ParseLevelInfo reads it back equal.
[[nodiscard]] nlohmann::ordered_json LevelInfoToJson(const LevelInfo& level);

}  // namespace game
