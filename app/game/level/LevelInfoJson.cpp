/*
 * Converts levels between JSON and LevelInfo. LevelInfoFromJson is the loading path:
 * ParseLevelInfo runs a LevelReader over the document, PadLevelTiles fills up short rows, and the
 * collected issues are logged. Problems come in two grades: a bad top-level field, colour, sign or
 * size marks the level broken and no level is returned, while a bad row, tile or goal is reported
 * and left empty or out. The helpers for single tiles and goals return nothing plus an error text,
 * to which the reader adds the place. LevelInfoToJson writes the same field names, so reader and
 * writer have to change together.
 */
#include "app/game/level/LevelInfoJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {
namespace {

using nlohmann::json;

// An integer that fits 32 bits, or nothing (floats, strings, out of range).
std::optional<int> AsInt(const json& j) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // Unsigned comes first because is_number_integer is true for unsigned values as well. Read as
    // int64_t, 18446744073709551615 would come out as -1 and pass the range check below.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v < kMin || v > kMax) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

// Deepest nesting a level document may have; a real level nests four deep (the document, Tiles,
// a row, its cells). Deeper documents are refused before anything walks them.
constexpr int kMaxLevelDepth = 32;
// How much of a bad value an error message quotes.
constexpr size_t kQuoteChars = 80;
constexpr int kQuoteDepth = 4;

// How deep the value nests (a number or text is 0), counted without recursion; stops early once
// past `limit`.
int NestingDepth(const json& root, int limit) {
    // An explicit stack of value and depth pairs takes the place of recursion, so a deeply nested
    // document uses heap memory rather than call stack.
    std::vector<std::pair<const json*, int>> pending{{&root, 0}};
    int deepest = 0;
    while (!pending.empty()) {
        // Copied out, not bound by reference, because pop_back destroys the element.
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        // {"a": [1]} gives 2 and an empty list gives 1. Past the limit the exact depth is not
        // worked out, so a caller can tell no more than that the result is greater than limit.
        deepest = std::max(deepest, depth + 1);
        if (deepest > limit) return deepest;
        for (const json& child : *value) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

// Writes the value into out piece by piece and stops adding items once out has passed kQuoteChars,
// so a huge list isn't written out in full. The text may end up somewhat longer than the limit;
// Quote makes the final cut.
void AppendQuote(const json& j, int depth, std::string& out) {
    if (out.size() > kQuoteChars) return;
    if (!j.is_structured()) {
        // ASCII escapes, so that cutting the quote never splits a character.
        std::string text =
            j.is_string() && j.get_ref<const std::string&>().size() > kQuoteChars
                ? json(j.get_ref<const std::string&>().substr(0, kQuoteChars)).dump(-1, ' ', true)
                : j.dump(-1, ' ', true);
        out += text;
        return;
    }
    const bool list = j.is_array();
    // Lists and objects at this depth are shown as closed boxes: five lists nested around a 1 come
    // out as [[[[[...]]]]].
    if (depth >= kQuoteDepth) {
        out += list ? "[...]" : "{...}";
        return;
    }
    out += list ? '[' : '{';
    bool firstItem = true;
    for (auto it = j.begin(); it != j.end() && out.size() <= kQuoteChars; ++it) {
        if (!firstItem) out += ',';
        firstItem = false;
        // Keys go through dump as well, so quotes and control characters in them come out escaped.
        if (!list) out += json(it.key()).dump(-1, ' ', true) + ':';
        AppendQuote(*it, depth + 1, out);
    }
    out += list ? ']' : '}';
}

// The value as JSON text for a message, cut short: a few levels deep and about 80 characters.
std::string Quote(const json& j) {
    std::string out;
    AppendQuote(j, 0, out);
    // The result is at most 80 characters and three dots.
    if (out.size() > kQuoteChars) out = out.substr(0, kQuoteChars) + "...";
    return out;
}

template <class E>
std::string EnumRange(std::string_view typeName) {
    // Takes the values to run from 0 without gaps: an enumeration of 6 values reads as "(0 to 5)".
    return std::string(typeName) + " value (0 to " + std::to_string(EnumCount<E> - 1) + ")";
}

// Reads one enumeration field of a tagged record; on failure `error` says why.
template <class E>
std::optional<E> EnumField(const json& record, const char* field, std::string_view typeName,
                           std::string& error) {
    // The record has to be an object; KindOf has checked that before a field is read.
    auto it = record.find(field);
    if (it == record.end()) {
        error = std::string("field \"") + field + "\" is missing";
        return std::nullopt;
    }
    auto value = AsInt(*it);
    // A value of the wrong JSON type and a number that names no enumerator end in the same
    // message, which quotes what was found.
    auto result = value ? EnumFromInt<E>(*value) : std::nullopt;
    if (!result) {
        error = std::string("field \"") + field + "\" should be a " + EnumRange<E>(typeName) +
                ", got " + Quote(*it);
    }
    return result;
}

// Like EnumField, leaves error untouched on success, so callers test the result and not the text.
std::optional<int> IntField(const json& record, const char* field, std::string& error) {
    auto it = record.find(field);
    if (it == record.end()) {
        error = std::string("field \"") + field + "\" is missing";
        return std::nullopt;
    }
    auto value = AsInt(*it);
    if (!value)
        error = std::string("field \"") + field + "\" should be an integer, got " + Quote(*it);
    return value;
}

// The kind tag of a tagged record, or nothing with `error` set.
std::optional<std::string> KindOf(const json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "entry should be null or an object, got " + Quote(entry);
        return std::nullopt;
    }
    auto it = entry.find("kind");
    // The type test has to follow the end test, since the end iterator can't be dereferenced.
    if (it == entry.end() || !it->is_string()) {
        error = "entry has no \"kind\" text";
        return std::nullopt;
    }
    return it->get<std::string>();
}

// Chooses the record type by its kind and reads that kind's fields one at a time, stopping at the
// first bad one, so error names a single problem. {"kind": "BubbleTileInfo", "Type": 0,
// "CoverType": 0} becomes a BubbleTileInfo with colour value 0 and cover value 0. Fields that the
// kind doesn't use are ignored.
std::optional<TileInfo> TileFromJson(const json& entry, std::string& error) {
    auto kind = KindOf(entry, error);
    if (!kind) return std::nullopt;
    if (*kind == "BubbleTileInfo") {
        auto type = EnumField<ColorBubbleType>(entry, "Type", "ColorBubbleType", error);
        if (!type) return std::nullopt;
        auto cover = EnumField<CoverType>(entry, "CoverType", "CoverType", error);
        if (!cover) return std::nullopt;
        return BubbleTileInfo{*type, *cover};
    }
    if (*kind == "RandomBubbleTileInfo") {
        auto type = EnumField<RandomBubbleType>(entry, "Type", "RandomBubbleType", error);
        if (!type) return std::nullopt;
        auto cover = EnumField<CoverType>(entry, "CoverType", "CoverType", error);
        if (!cover) return std::nullopt;
        return RandomBubbleTileInfo{*type, *cover};
    }
    // Blockers and boosters store their type under "BubbleType", the other kinds under "Type";
    // TileToJson keeps the same split.
    if (*kind == "BlockerTileInfo") {
        auto type = EnumField<BlockerBubbleType>(entry, "BubbleType", "BlockerBubbleType", error);
        if (!type) return std::nullopt;
        return BlockerTileInfo{*type};
    }
    if (*kind == "BoosterTileInfo") {
        auto type = EnumField<BoosterBubbleType>(entry, "BubbleType", "BoosterBubbleType", error);
        if (!type) return std::nullopt;
        return BoosterTileInfo{*type};
    }
    if (*kind == "CollectableTileInfo") {
        auto type = EnumField<CollectableBubbleType>(entry, "Type", "CollectableBubbleType", error);
        if (!type) return std::nullopt;
        return CollectableTileInfo{*type};
    }
    // A kind added to TileInfo needs a branch above, or its tiles end here and their cells stay
    // empty.
    error = "unknown tile kind \"" + *kind + "\"";
    return std::nullopt;
}

// Works like TileFromJson, with the kind names that GoalKindName gives. Amount is read last in
// each kind that has one, and a goal whose Amount is missing or no 32-bit integer is refused.
std::optional<GoalInfo> GoalFromJson(const json& entry, std::string& error) {
    auto kind = KindOf(entry, error);
    if (!kind) return std::nullopt;
    if (*kind == "ClearTopRowGoal") return ClearTopRowGoalInfo{};
    if (*kind == "CollectBubblesGoal") {
        auto type = EnumField<ColorBubbleType>(entry, "Type", "ColorBubbleType", error);
        if (!type) return std::nullopt;
        auto amount = IntField(entry, "Amount", error);
        if (!amount) return std::nullopt;
        return CollectBubblesGoalInfo{*type, *amount};
    }
    if (*kind == "CollectCollectablesGoal") {
        auto type = EnumField<CollectableBubbleType>(entry, "Type", "CollectableBubbleType", error);
        if (!type) return std::nullopt;
        auto amount = IntField(entry, "Amount", error);
        if (!amount) return std::nullopt;
        return CollectCollectablesGoalInfo{*type, *amount};
    }
    if (*kind == "CollectLeavesGoal") {
        auto amount = IntField(entry, "Amount", error);
        if (!amount) return std::nullopt;
        return CollectLeavesGoalInfo{*amount};
    }
    if (*kind == "CollectRandomBubblesGoal") {
        auto type = EnumField<RandomBubbleType>(entry, "Type", "RandomBubbleType", error);
        if (!type) return std::nullopt;
        // Written again at level set-up and never read before, so a stored value that is no
        // colour is ignored rather than costing the level one of its goals.
        ColorBubbleType concrete = ColorBubbleType::Black;
        // A field that is missing, not an integer or names no colour leaves concrete at Black and
        // doesn't touch error.
        if (auto it = entry.find("ConcreteType"); it != entry.end()) {
            auto value = AsInt(*it);
            concrete = value ? EnumFromInt<ColorBubbleType>(*value).value_or(concrete) : concrete;
        }
        auto amount = IntField(entry, "Amount", error);
        if (!amount) return std::nullopt;
        return CollectRandomBubblesGoalInfo{*type, concrete, *amount};
    }
    error = "unknown goal kind \"" + *kind + "\"";
    return std::nullopt;
}

// Reads a document into a level, collecting issues; a failed Read* marks the level broken.
class LevelReader {
public:
    // Keeps a reference, so the document has to outlive the reader.
    explicit LevelReader(const json& doc) : doc_(doc) {}

    // Meant for one call per reader: it moves the issues out, and broken_ is never cleared. After
    // the two checks on the document as a whole it goes on past a bad field, so one load reports
    // the problems of all fields rather than the first.
    LevelParseResult Read() {
        LevelParseResult result;
        // Field looks names up with find, which needs an object to search, so another kind of
        // document ends here.
        if (!doc_.is_object()) {
            Broken("the document should be a JSON object, got " + std::string(doc_.type_name()));
            result.Issues = std::move(issues_);
            return result;
        }
        // A document 40 deep comes back as 33, since counting stops at the first value past the
        // limit; that is enough for this test.
        if (NestingDepth(doc_, kMaxLevelDepth) > kMaxLevelDepth) {
            Broken("the document is nested deeper than " + std::to_string(kMaxLevelDepth) +
                   " levels");
            result.Issues = std::move(issues_);
            return result;
        }
        auto level = std::make_shared<LevelInfo>();
        // The number first, so that every later message can name the level.
        if (ReadInt("Number", level->Number)) label_ = "level " + std::to_string(level->Number);
        // The results are not looked at from here on: a failure has already set broken_ and left
        // the member's default in place.
        ReadInt("Rows", level->Rows);
        ReadInt("Columns", level->Columns);
        ReadInt("NumBubbles", level->NumBubbles);
        ReadInt("Star1Score", level->Star1Score);
        ReadInt("Star2Score", level->Star2Score);
        ReadInt("Star3Score", level->Star3Score);
        ReadString("BackgroundSprite", level->BackgroundSprite);
        ReadTiles(level->Tiles);
        ReadColors(level->AvailableColors);
        ReadSigns(level->LevelSigns);
        ReadGoals(level->Goals);
        ReadBool("IsSuperAimAvailable", level->IsSuperAimAvailable);
        ReadBool("IsRainbowBombAvailable", level->IsRainbowBombAvailable);
        ReadBool("IsHorizontalBombAvailable", level->IsHorizontalBombAvailable);
        ReadBool("IsCircleBombAvailable", level->IsCircleBombAvailable);
        ReadBool("IsZanth", level->IsZanth);
        ReadBool("IsZanthAI", level->IsZanthAI);
        // Skipped for a broken level, where an unread Columns would still be 0 and draw a second,
        // misleading message.
        if (!broken_) CheckSize(*level);
        // Level stays null for a broken document, while the issues go back in both cases.
        if (!broken_) result.Level = std::move(level);
        result.Issues = std::move(issues_);
        return result;
    }

private:
    // Joins label, place and text, as in: level 12, row 3, column 4: unknown tile kind "X"; the
    // cell stays empty.
    void Report(engine::LogLevel severity, const std::string& where, const std::string& what) {
        issues_.push_back({severity, label_ + where + ": " + what});
    }
    // The one place that sets broken_. It throws nothing and reading goes on, so it can run
    // several times for one level.
    void Broken(const std::string& what) {
        broken_ = true;
        Report(engine::LogLevel::Error, "", what + "; the level is not loaded");
    }

    // The field, or null after reporting it missing.
    const json* Field(const char* name) {
        auto it = doc_.find(name);
        if (it == doc_.end()) {
            Broken(std::string("field \"") + name + "\" is missing");
            return nullptr;
        }
        return &*it;
    }
    // Gives the JSON type found and not the value, so a long list in the wrong field isn't quoted.
    void WrongType(const char* name, const char* expected, const json& got) {
        Broken(std::string("field \"") + name + "\" should be " + expected + ", got " +
               std::string(got.type_name()));
    }

    bool ReadInt(const char* name, int& out) {
        const json* j = Field(name);
        if (!j) return false;
        auto value = AsInt(*j);
        if (!value) {
            WrongType(name, "a 32-bit integer", *j);
            return false;
        }
        // Written last, so out keeps its default when the field is missing or wrong.
        out = *value;
        return true;
    }
    void ReadBool(const char* name, bool& out) {
        const json* j = Field(name);
        if (!j) return;
        if (!j->is_boolean()) return WrongType(name, "true or false", *j);
        out = j->get<bool>();
    }
    void ReadString(const char* name, std::string& out) {
        const json* j = Field(name);
        if (!j) return;
        if (j->is_null()) return;  // no sprite
        if (!j->is_string()) return WrongType(name, "a text", *j);
        out = j->get<std::string>();
    }
    // A null result means the problem has been reported already, so callers just return.
    const json* ReadArray(const char* name) {
        const json* j = Field(name);
        if (j && !j->is_array()) {
            WrongType(name, "a list", *j);
            return nullptr;
        }
        return j;
    }

    // Rows and cells are identified by position, so a bad one is replaced by an empty one rather
    // than skipped: if row 1 is unreadable, row 2 must still land at index 2. The level breaks
    // here just when the Tiles field itself is missing or no list.
    void ReadTiles(std::vector<LevelRow>& rows) {
        const json* list = ReadArray("Tiles");
        if (!list) return;
        for (size_t r = 0; r < list->size(); ++r) {
            const json& row = (*list)[r];
            const std::string where = ", row " + std::to_string(r);
            // find needs an object, so other values take end() and fall into the warning below.
            auto cells = row.is_object() ? row.find("Tiles") : row.end();
            if (!row.is_object() || cells == row.end() || !cells->is_array()) {
                Report(engine::LogLevel::Warning, where,
                       "a row should be an object {\"Tiles\": [...]}; the row stays empty");
                rows.emplace_back();
                continue;
            }
            // The reference stays valid through the inner loop because rows grows once per pass,
            // before the cells are read.
            LevelRow& out = rows.emplace_back();
            out.Tiles.reserve(cells->size());
            for (size_t c = 0; c < cells->size(); ++c) {
                const json& entry = (*cells)[c];
                // The empty cell is added before the entry is read, which holds the column open
                // for null and for bad entries alike.
                std::optional<TileInfo>& tile = out.Tiles.emplace_back();
                // Null is the normal way to store an empty cell, hence no message.
                if (entry.is_null()) continue;
                std::string error;
                tile = TileFromJson(entry, error);
                if (!tile) {
                    Report(engine::LogLevel::Warning, where + ", column " + std::to_string(c),
                           error + "; the cell stays empty");
                }
            }
        }
    }

    // One bad colour breaks the level. Random tiles, random goals and signs refer to this list by
    // index, so leaving an entry out would shift those after it: without entry 1, index 2 would
    // name what was entry 3.
    void ReadColors(std::vector<ColorBubbleType>& colors) {
        const json* list = ReadArray("AvailableColors");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            auto value = AsInt((*list)[i]);
            auto color = value ? EnumFromInt<ColorBubbleType>(*value) : std::nullopt;
            if (!color) {
                return Broken("AvailableColors[" + std::to_string(i) + "] should be a " +
                              EnumRange<ColorBubbleType>("ColorBubbleType") + ", got " +
                              Quote((*list)[i]));
            }
            colors.push_back(*color);
        }
    }

    // Strict for the same reason as ReadColors: sign i belongs to colour i. Lists of different
    // length are accepted, and the lookups in LevelInfo allow for that.
    void ReadSigns(std::vector<std::string>& signs) {
        const json* list = ReadArray("LevelSigns");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            if (!(*list)[i].is_string()) {
                return Broken("LevelSigns[" + std::to_string(i) + "] should be a text, got " +
                              Quote((*list)[i]));
            }
            signs.push_back((*list)[i].get<std::string>());
        }
    }

    // A bad goal is dropped and the later ones move up, so the index in the message is the
    // position in the document, not in goals.
    void ReadGoals(std::vector<GoalInfo>& goals) {
        const json* list = ReadArray("Goals");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            std::string error;
            auto goal = GoalFromJson((*list)[i], error);
            if (goal) {
                goals.push_back(std::move(*goal));
            } else {
                Report(engine::LogLevel::Error, ", goal " + std::to_string(i),
                       error + "; the goal is left out");
            }
        }
    }

    // Both sizes are tested even if the first fails, so one load reports both. The limits also
    // bound what PadLevelTiles allocates, since it resizes to Rows and Columns. Zero rows are
    // allowed, zero columns are not.
    void CheckSize(const LevelInfo& level) {
        if (level.Rows < 0 || level.Rows > kMaxLevelRows) {
            Broken("Rows " + std::to_string(level.Rows) + " is outside 0 to " +
                   std::to_string(kMaxLevelRows));
        }
        if (level.Columns < 1 || level.Columns > kMaxLevelColumns) {
            Broken("Columns " + std::to_string(level.Columns) + " is outside 1 to " +
                   std::to_string(kMaxLevelColumns));
        }
    }

    const json& doc_;
    std::vector<LevelIssue> issues_;
    // Used until Number has been read, and kept if that fails.
    std::string label_ = "level (no number)";
    bool broken_ = false;
};

// The counterpart of TileFromJson: an empty cell becomes null, and the kind comes first in the
// output because ordered_json keeps the order of insertion.
nlohmann::ordered_json TileToJson(const std::optional<TileInfo>& tile) {
    if (!tile) return nullptr;
    nlohmann::ordered_json j;
    j["kind"] = TileKindName(*tile);
    std::visit(
        [&j](const auto& t) {
            using T = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<T, BubbleTileInfo> ||
                          std::is_same_v<T, RandomBubbleTileInfo>) {
                j["Type"] = ToInt(t.Type);
                j["CoverType"] = ToInt(t.CoverType);
            } else if constexpr (std::is_same_v<T, BlockerTileInfo> ||
                                 std::is_same_v<T, BoosterTileInfo>) {
                j["BubbleType"] = ToInt(t.BubbleType);
            } else {
                // This branch is for collectables. Another tile type with a Type member would land
                // here too, and its other fields would not be written.
                j["Type"] = ToInt(t.Type);
            }
        },
        *tile);
    return j;
}

// ClearTopRowGoalInfo has no branch because its kind says everything. A new goal type with fields
// needs one, or just its kind is written.
nlohmann::ordered_json GoalToJson(const GoalInfo& goal) {
    nlohmann::ordered_json j;
    j["kind"] = GoalKindName(goal);
    std::visit(
        [&j](const auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, CollectBubblesGoalInfo> ||
                          std::is_same_v<T, CollectCollectablesGoalInfo>) {
                j["Type"] = ToInt(g.Type);
                j["Amount"] = g.Amount;
            } else if constexpr (std::is_same_v<T, CollectLeavesGoalInfo>) {
                j["Amount"] = g.Amount;
            } else if constexpr (std::is_same_v<T, CollectRandomBubblesGoalInfo>) {
                j["Type"] = ToInt(g.Type);
                j["ConcreteType"] = ToInt(g.ConcreteType);
                j["Amount"] = g.Amount;
            }
        },
        goal);
    return j;
}

int RowWidth(const LevelInfo& level, int row) {
    // With 8 columns, rows 0, 1 and 2 are 8, 7 and 8 cells wide. Zero columns give -1 for odd
    // rows, so the caller clamps the result.
    return row % 2 == 0 ? level.Columns : level.Columns - 1;
}

}  // namespace

// Parses without logging or padding; the issues travel in the result for the caller to handle.
LevelParseResult ParseLevelInfo(const nlohmann::json& json) {
    try {
        return LevelReader(json).Read();
    } catch (const std::exception& e) {
        // Not expected (every access is checked first); kept so that no exception escapes a load.
        LevelParseResult result;
        result.Issues.push_back(
            {engine::LogLevel::Error, std::string("level asset: ") + e.what() + "; not loaded"});
        return result;
    }
}

// Grows Tiles to the declared size and leaves surplus rows and cells alone. With Rows 3, Columns 8
// and two rows of 8 and 5 entries, a third row is added, row 1 is widened to 7 and row 2 to 8.
// That makes three warnings: one for the missing row and two for short rows. A level that is
// already full comes back unchanged with an empty list.
std::vector<LevelIssue> PadLevelTiles(LevelInfo& level) {
    std::vector<LevelIssue> issues;
    const std::string label = "level " + std::to_string(level.Number);
    // Clamped because the level passed in need not have gone through CheckSize.
    const int rows = std::max(level.Rows, 0);
    if (static_cast<int>(level.Tiles.size()) < rows) {
        issues.push_back({engine::LogLevel::Warning,
                          label + ": " + std::to_string(level.Tiles.size()) + " rows for Rows " +
                              std::to_string(level.Rows) + "; the missing rows stay empty"});
        // Has to happen before the loop, which indexes Tiles up to rows - 1.
        level.Tiles.resize(static_cast<size_t>(rows));
    }
    for (int r = 0; r < rows; ++r) {
        auto& cells = level.Tiles[static_cast<size_t>(r)].Tiles;
        const int width = std::max(RowWidth(level, r), 0);
        if (static_cast<int>(cells.size()) >= width) continue;
        issues.push_back({engine::LogLevel::Warning,
                          label + ", row " + std::to_string(r) + ": " +
                              std::to_string(cells.size()) + " tile entries for a row of " +
                              std::to_string(width) + " cells; the missing cells stay empty"});
        cells.resize(static_cast<size_t>(width));
    }
    return issues;
}

// Logs after both steps, parse issues first and padding issues second. A broken level skips the
// padding and comes back as null with its errors logged.
std::shared_ptr<LevelInfo> LevelInfoFromJson(const nlohmann::json& json) {
    LevelParseResult result = ParseLevelInfo(json);
    if (result.Level) {
        for (auto& issue : PadLevelTiles(*result.Level)) result.Issues.push_back(std::move(issue));
    }
    for (const LevelIssue& issue : result.Issues) engine::Log::Write(issue.Severity, issue.Message);
    return result.Level;
}

// Writes the fields in the order in which LevelReader reads them. The level isn't checked, so a
// size outside the limits is written as it stands and refused when read back.
nlohmann::ordered_json LevelInfoToJson(const LevelInfo& level) {
    nlohmann::ordered_json j;
    j["Number"] = level.Number;
    j["Rows"] = level.Rows;
    j["Columns"] = level.Columns;
    j["NumBubbles"] = level.NumBubbles;
    j["Star1Score"] = level.Star1Score;
    j["Star2Score"] = level.Star2Score;
    j["Star3Score"] = level.Star3Score;
    j["BackgroundSprite"] = level.BackgroundSprite;
    auto rows = nlohmann::ordered_json::array();
    for (const LevelRow& row : level.Tiles) {
        auto cells = nlohmann::ordered_json::array();
        // Empty cells are written as null, not left out, so the columns keep their positions.
        for (const auto& tile : row.Tiles) cells.push_back(TileToJson(tile));
        nlohmann::ordered_json record;
        record["Tiles"] = std::move(cells);
        rows.push_back(std::move(record));
    }
    j["Tiles"] = std::move(rows);
    auto colors = nlohmann::ordered_json::array();
    // Enumerations are stored as numbers, so reordering one changes what existing level assets
    // mean.
    for (ColorBubbleType color : level.AvailableColors) colors.push_back(ToInt(color));
    j["AvailableColors"] = std::move(colors);
    j["LevelSigns"] = level.LevelSigns;
    auto goals = nlohmann::ordered_json::array();
    for (const GoalInfo& goal : level.Goals) goals.push_back(GoalToJson(goal));
    j["Goals"] = std::move(goals);
    j["IsSuperAimAvailable"] = level.IsSuperAimAvailable;
    j["IsRainbowBombAvailable"] = level.IsRainbowBombAvailable;
    j["IsHorizontalBombAvailable"] = level.IsHorizontalBombAvailable;
    j["IsCircleBombAvailable"] = level.IsCircleBombAvailable;
    j["IsZanth"] = level.IsZanth;
    j["IsZanthAI"] = level.IsZanthAI;
    return j;
}

}  // namespace game
