#pragma once
// StoredLevel: the level the game scene was opened for, as "last_selected_level" stores it (0
// when absent, which no level asset answers), and that level's asset. The teaching components
// read the number as stored, even where the game screen falls back to its own default. Level
// assets are packaged data, so a record is loaded once per asset folder and number and shared
// read-only; many bubbles ask for it in the same frame.
#include <memory>

#include "app/game/level/LevelInfo.h"

namespace game {

class StoredLevel {
public:
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";

    StoredLevel() = delete;

    [[nodiscard]] static int Number();
    // The asset of Number(), or null when there is none.
    [[nodiscard]] static std::shared_ptr<const LevelInfo> Info();
    // The asset of that level, or null when there is none.
    [[nodiscard]] static std::shared_ptr<const LevelInfo> Load(int levelNum);
};

}  // namespace game
