/*
 * Turns level documents into lists of readable findings. CheckPath collects the files and calls
 * CheckFile for each, which parses the JSON and passes it to CheckDocument. There the loader's own
 * issues come first, and if a level could be built from the document, a Checker adds the rules the
 * loader does not enforce. Findings are returned as text and not thrown, so one bad file does not
 * end the run for the others.
 */
#include "tools/levels/LevelValidator.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "app/game/level/LevelInfoJson.h"

namespace game {
namespace {

std::string ColorText(ColorBubbleType color) {
    return std::string(EnumName(color)) + " (" + std::to_string(ToInt(color)) + ")";
}

// The number a file name such as "7.json" gives; nothing for other names.
std::optional<int> NumberOfFile(const std::filesystem::path& file) {
    // The whole stem has to be a number: "7" and "007" give 7, while "7b", "+7", an empty stem and
    // a number too large for int give nothing.
    const std::string stem = file.stem().string();
    int value = 0;
    auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), value);
    if (ec != std::errc() || end != stem.data() + stem.size()) return std::nullopt;
    return value;
}

// Applies the extra rules to one parsed level. It holds a reference to the level, which must
// outlive it, and is meant for a single Run, since Run moves the findings out.
class Checker {
public:
    Checker(const LevelInfo& level, std::string prefix)
        : level_(level), prefix_(std::move(prefix) + "level " + std::to_string(level.Number)) {}

    std::vector<std::string> Run(std::optional<int> fileNumber) {
        // A file whose name is not a number has nothing to compare and skips this check.
        if (fileNumber && *fileNumber != level_.Number) {
            Add("", "the file name gives level " + std::to_string(*fileNumber) + " but Number is " +
                        std::to_string(level_.Number));
        }
        CheckRows();
        CheckColors();
        CheckTileColors();
        CheckGoals();
        return std::move(findings_);
    }

private:
    // A finding reads like "a/7.json: level 7, row 3: ...", where the place is empty for findings
    // about the whole level.
    void Add(const std::string& where, const std::string& what) {
        findings_.push_back(prefix_ + where + ": " + what);
    }
    bool IsLevelColor(ColorBubbleType color) const { return level_.IndexOfColor(color) >= 0; }

    void CheckRows() {
        const int rows = static_cast<int>(level_.Tiles.size());
        if (rows < level_.Rows) {
            Add("",
                std::to_string(rows) + " rows of tiles for Rows " + std::to_string(level_.Rows));
        }
        // Rows beyond Rows are not measured, and missing rows were reported once above.
        for (int r = 0; r < std::min(rows, level_.Rows); ++r) {
            // Odd rows are one cell shorter: with Columns 10, rows 0 and 2 need 10 entries and row
            // 1 needs 9.
            const int width = r % 2 == 0 ? level_.Columns : level_.Columns - 1;
            const auto count = static_cast<int>(level_.Tiles[static_cast<size_t>(r)].Tiles.size());
            if (count != width) {
                Add(", row " + std::to_string(r), std::to_string(count) +
                                                      " tile entries for a row of " +
                                                      std::to_string(width) + " cells");
            }
        }
    }

    void CheckColors() {
        if (level_.AvailableColors.empty()) Add("", "AvailableColors is empty");
        if (level_.LevelSigns.size() != level_.AvailableColors.size()) {
            Add("", std::to_string(level_.LevelSigns.size()) + " LevelSigns for " +
                        std::to_string(level_.AvailableColors.size()) + " AvailableColors");
        }
        std::set<ColorBubbleType> colors;
        for (ColorBubbleType color : level_.AvailableColors) {
            // insert reports false for a value already in the set, so a colour that stands three
            // times gives two findings.
            if (!colors.insert(color).second) {
                Add("", "colour " + ColorText(color) + " stands twice in AvailableColors");
            }
        }
        std::set<std::string> signs;
        for (const std::string& sign : level_.LevelSigns) {
            if (!signs.insert(sign).second)
                Add("", "sign \"" + sign + "\" stands twice in LevelSigns");
        }
    }

    void CheckTileColors() {
        // Covers all stored rows, including those past Rows that CheckRows leaves out.
        for (size_t r = 0; r < level_.Tiles.size(); ++r) {
            const auto& cells = level_.Tiles[r].Tiles;
            for (size_t c = 0; c < cells.size(); ++c) {
                // An empty cell or a tile of another kind gives null here and has no colour to
                // check.
                const auto* tile = cells[c] ? std::get_if<BubbleTileInfo>(&*cells[c]) : nullptr;
                if (tile && !IsLevelColor(tile->Type)) {
                    Add(", row " + std::to_string(r) + ", column " + std::to_string(c),
                        "colour " + ColorText(tile->Type) + " is not one of AvailableColors");
                }
            }
        }
    }

    void CheckGoals() {
        for (size_t i = 0; i < level_.Goals.size(); ++i) {
            const GoalInfo& goal = level_.Goals[i];
            const std::string where = ", goal " + std::to_string(i);
            if (const auto* g = std::get_if<CollectBubblesGoalInfo>(&goal);
                g && !IsLevelColor(g->Type)) {
                Add(where, "colour " + ColorText(g->Type) + " is not one of AvailableColors");
            }
            // The type's number is used as a zero-based index into AvailableColors: with 4
            // colours, 3 is the last that fits and 4 is reported.
            if (const auto* g = std::get_if<CollectRandomBubblesGoalInfo>(&goal);
                g && ToInt(g->Type) >= static_cast<int>(level_.AvailableColors.size())) {
                Add(where, std::string(EnumName(g->Type)) + " names a slot past the " +
                               std::to_string(level_.AvailableColors.size()) + " AvailableColors");
            }
        }
    }

    const LevelInfo& level_;
    std::string prefix_;
    std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> LevelValidator::CheckDocument(const nlohmann::json& doc,
                                                       std::string_view fileName,
                                                       std::optional<int> fileNumber) {
    const std::string prefix = std::string(fileName) + ": ";
    LevelParseResult parsed = ParseLevelInfo(doc);
    std::vector<std::string> findings;
    // The parser can report issues and still deliver a level, so both kinds of finding may appear
    // for one document.
    for (const LevelIssue& issue : parsed.Issues) findings.push_back(prefix + issue.Message);
    if (parsed.Level) {
        // Run returns its list by value, so the loop can go on after the temporary Checker is
        // gone.
        for (std::string& f : Checker(*parsed.Level, prefix).Run(fileNumber)) {
            findings.push_back(std::move(f));
        }
    }
    return findings;
}

std::vector<std::string> LevelValidator::CheckFile(const std::filesystem::path& file) {
    const std::string name = file.generic_string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return {name + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value that is tested below. An empty
    // file ends up there too.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return {name + ": not valid JSON"};
    return CheckDocument(doc, name, NumberOfFile(file));
}

std::vector<std::string> LevelValidator::CheckPath(const std::filesystem::path& path,
                                                   int* filesChecked) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path, ec)) {
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().extension() == ".json") {
                files.push_back(it->path());
            }
        }
        // Directory iteration has no fixed order; sorting makes the report the same from run to
        // run.
        std::sort(files.begin(), files.end());
    } else {
        // A path that is not a folder is taken whatever its extension; if it cannot be opened,
        // CheckFile says so.
        files.push_back(path);
    }
    std::vector<std::string> findings;
    for (const auto& file : files) {
        for (std::string& f : CheckFile(file)) findings.push_back(std::move(f));
    }
    if (filesChecked) *filesChecked = static_cast<int>(files.size());
    return findings;
}

}  // namespace game
