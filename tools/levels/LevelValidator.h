#pragma once
// Checks level assets before they ship: everything the loader would report (documents that are not
// levels, unknown tile and goal kinds, fields of the wrong type), plus what the loader tolerates
// but a level should never have: fewer rows than Rows, a row with the wrong number of entries,
// LevelSigns and AvailableColors of different lengths, duplicated colours or signs, explicit
// colours (tiles and colour goals) outside AvailableColors, random goals naming a slot past the
// colour list, and a file whose name is not the level's number. Each finding is one text line.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelValidator {
public:
    LevelValidator() = delete;

    // Findings of one parsed document; `fileName` starts every line, and a level number that the
    // file name gives must be the level's Number.
    [[nodiscard]] static std::vector<std::string> CheckDocument(const nlohmann::json& doc,
                                                                std::string_view fileName,
                                                                std::optional<int> fileNumber);
    // Findings of one file (a file that is not JSON is one finding).
    [[nodiscard]] static std::vector<std::string> CheckFile(const std::filesystem::path& file);
    // Findings of every ".json" file below a folder, in path order, or of a single file.
    [[nodiscard]] static std::vector<std::string> CheckPath(const std::filesystem::path& path,
                                                            int* filesChecked = nullptr);
};

}  // namespace game
