#pragma once
// LevelInfo: one level of the game as its asset describes it (board size and tiles, bubbles to
// shoot, star thresholds, colours and their signs, goals, booster and level-kind flags). Records
// are loaded afresh on every FileUtils::LoadLevel call, so a holder may change its copy freely.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/common/BubbleTypes.h"
#include "app/game/level/GoalInfo.h"
#include "app/game/level/LevelRow.h"
#include "app/game/level/TileInfo.h"

namespace game {

struct LevelInfo {
    int Number = 0;
    // Board rows the level defines (row 0 at the top) and cells in an even row.
    int Rows = 0;
    int Columns = 0;
    // Bubbles the player may shoot.
    int NumBubbles = 0;
    int Star1Score = 0;
    int Star2Score = 0;
    int Star3Score = 0;
    // Resource path of the game screen's background sprite ("Sprites/Backgrounds/Meadow").
    std::string BackgroundSprite;
    // One row per board row, top row first.
    std::vector<LevelRow> Tiles;
    // The level's colours in order; random tiles and goals name entries of this list by index,
    // and entry i is the colour of sign LevelSigns[i].
    std::vector<ColorBubbleType> AvailableColors;
    std::vector<std::string> LevelSigns;
    // All must be complete to win.
    std::vector<GoalInfo> Goals;
    bool IsSuperAimAvailable = false;
    bool IsRainbowBombAvailable = false;
    bool IsHorizontalBombAvailable = false;
    bool IsCircleBombAvailable = false;
    // Sign-video level: the sign video of each next bubble plays.
    bool IsZanth = false;
    // Signing level: the player signs and the recognised sign's bubble is shot.
    bool IsZanthAI = false;

    // Authoring aid: every colour in ascending order and all four boosters available. The level
    // kind flags stay as they are.
    void Initialize();

    // Index of the colour in AvailableColors; -1 when the level does not use it.
    [[nodiscard]] int IndexOfColor(ColorBubbleType color) const;
    // The sign paired with the colour; nothing when the colour is not the level's or has no sign.
    [[nodiscard]] std::optional<std::string> SignOfColor(ColorBubbleType color) const;
    // The colour paired with the sign (compared exactly); nothing when the sign is not the level's
    // or has no colour.
    [[nodiscard]] std::optional<ColorBubbleType> ColorOfSign(std::string_view sign) const;
    // The tile of a cell; null for an empty cell or one the asset does not define.
    [[nodiscard]] const TileInfo* TileAt(int row, int column) const;

    bool operator==(const LevelInfo&) const = default;
};

}  // namespace game
