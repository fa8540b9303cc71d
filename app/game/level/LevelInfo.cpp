/*
 * Answers lookups on a loaded level. Colours and signs are two lists paired by index, which may
 * differ in length, and a duplicate resolves to its first entry.
 */
#include "app/game/level/LevelInfo.h"

#include <algorithm>

namespace game {

void LevelInfo::Initialize() {
    AvailableColors.clear();
    for (ColorBubbleType color : EnumValues<ColorBubbleType>()) AvailableColors.push_back(color);
    IsSuperAimAvailable = true;
    IsRainbowBombAvailable = true;
    IsHorizontalBombAvailable = true;
    IsCircleBombAvailable = true;
}

int LevelInfo::IndexOfColor(ColorBubbleType color) const {
    auto it = std::find(AvailableColors.begin(), AvailableColors.end(), color);
    return it == AvailableColors.end() ? -1 : static_cast<int>(it - AvailableColors.begin());
}

std::optional<std::string> LevelInfo::SignOfColor(ColorBubbleType color) const {
    const int i = IndexOfColor(color);
    // With 4 colours and 3 signs, the colour at index 3 has no sign.
    if (i < 0 || i >= static_cast<int>(LevelSigns.size())) return std::nullopt;
    return LevelSigns[static_cast<size_t>(i)];
}

std::optional<ColorBubbleType> LevelInfo::ColorOfSign(std::string_view sign) const {
    auto it = std::find(LevelSigns.begin(), LevelSigns.end(), sign);
    // For a sign not found this is the list's size; the next line rejects that case before the
    // index is used.
    const auto i = static_cast<size_t>(it - LevelSigns.begin());
    if (it == LevelSigns.end() || i >= AvailableColors.size()) return std::nullopt;
    return AvailableColors[i];
}

const TileInfo* LevelInfo::TileAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(Tiles.size())) return nullptr;
    const auto& cells = Tiles[static_cast<size_t>(row)].Tiles;
    if (column >= static_cast<int>(cells.size())) return nullptr;
    const auto& cell = cells[static_cast<size_t>(column)];
    // Points into Tiles, so it goes stale when the rows or cells are resized.
    return cell ? &*cell : nullptr;
}

}  // namespace game
