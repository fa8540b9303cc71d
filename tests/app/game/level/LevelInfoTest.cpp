/*
 * Pins the stored numbers and names of the bubble enums and the behaviour of LevelInfo as plain
 * level data. The enum cases convert between integer, enumerator and name, and try values just
 * outside the range. The LevelInfo cases fill a level by hand and read it back through Initialize,
 * the colour and sign lookups, and TileAt, where a missing answer shows as -1, nullopt or a null
 * pointer.
 */
#include <gtest/gtest.h>

#include "app/game/common/BubbleTypes.h"
#include "app/game/level/LevelInfo.h"

namespace game {
namespace {

TEST(BubbleTypes, ColoursIterateAllFifteenValuesInAscendingOrder) {
    auto colors = EnumValues<ColorBubbleType>();
    ASSERT_EQ(colors.size(), 15u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(ToInt(colors[static_cast<size_t>(i)]), i);
    EXPECT_EQ(EnumName(ColorBubbleType::Black), "Black");
    EXPECT_EQ(EnumName(ColorBubbleType::ZanthBlue), "ZanthBlue");
    EXPECT_EQ(EnumName(ColorBubbleType::ZanthYellow), "ZanthYellow");
    // A cast lets any integer through, so the name lookup has to cope with 15, one past
    // ZanthYellow at 14.
    EXPECT_EQ(EnumName(static_cast<ColorBubbleType>(15)), "");
}

TEST(BubbleTypes, StoredValuesAreFixedAndCheckedOnTheWayIn) {
    EXPECT_EQ(ToInt(ColorBubbleType::ZanthBlue), 10);
    EXPECT_EQ(ToInt(BlockerBubbleType::StickyBubble), 3);
    EXPECT_EQ(ToInt(RandomBubbleType::Random10), 9);
    EXPECT_EQ(ToInt(PurchasableBoosterBubbleType::CircleBomb), 3);
    EXPECT_EQ(EnumName(PurchasableBoosterBubbleType::HorizontalBomb), "HorizontalBomb");
    EXPECT_EQ(EnumFromInt<ColorBubbleType>(14), ColorBubbleType::ZanthYellow);
    EXPECT_EQ(EnumFromInt<ColorBubbleType>(15), std::nullopt);
    EXPECT_EQ(EnumFromInt<CoverType>(-1), std::nullopt);
    // The limit belongs to each enum: 1 is refused here although it is a valid ColorBubbleType.
    EXPECT_EQ(EnumFromInt<CollectableBubbleType>(1), std::nullopt);
}

TEST(LevelInfo, InitializeOffersEveryColourAndBoosterAndKeepsTheLevelKind) {
    // Running with both flag values catches an Initialize that forces either flag to a constant,
    // since one of the two passes would then fail.
    for (bool kind : {false, true}) {
        LevelInfo level;
        // One colour is set beforehand so that the size check also catches appending: the old
        // entry plus fifteen would give 16.
        level.AvailableColors = {ColorBubbleType::Red};
        level.IsZanth = kind;
        level.IsZanthAI = !kind;
        level.Initialize();
        ASSERT_EQ(level.AvailableColors.size(), 15u);
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(ToInt(level.AvailableColors[static_cast<size_t>(i)]), i);
        EXPECT_TRUE(level.IsSuperAimAvailable && level.IsRainbowBombAvailable &&
                    level.IsHorizontalBombAvailable && level.IsCircleBombAvailable);
        EXPECT_EQ(level.IsZanth, kind);
        EXPECT_EQ(level.IsZanthAI, !kind);
        EXPECT_TRUE(level.LevelSigns.empty());
        EXPECT_TRUE(level.Goals.empty());
    }
}

TEST(LevelInfo, ColoursAndSignsPairByIndex) {
    LevelInfo level;
    level.AvailableColors = {ColorBubbleType::Red, ColorBubbleType::ZanthBlue};
    level.LevelSigns = {"cat", "dog"};
    EXPECT_EQ(level.IndexOfColor(ColorBubbleType::ZanthBlue), 1);
    EXPECT_EQ(level.IndexOfColor(ColorBubbleType::Green), -1);
    EXPECT_EQ(level.SignOfColor(ColorBubbleType::ZanthBlue), "dog");
    EXPECT_EQ(level.SignOfColor(ColorBubbleType::Red), "cat");
    EXPECT_EQ(level.SignOfColor(ColorBubbleType::Green), std::nullopt);
    EXPECT_EQ(level.ColorOfSign("dog"), ColorBubbleType::ZanthBlue);
    EXPECT_EQ(level.ColorOfSign("Dog"), std::nullopt);  // sign keys compare exactly

    // Lists of different lengths answer "none" for the unpaired entries instead of reading past.
    level.LevelSigns = {"cat"};
    // ZanthBlue keeps index 1, but the only sign sits at index 0.
    EXPECT_EQ(level.SignOfColor(ColorBubbleType::ZanthBlue), std::nullopt);
    level.LevelSigns = {"cat", "dog", "owl"};
    EXPECT_EQ(level.ColorOfSign("owl"), std::nullopt);
}

TEST(LevelInfo, TileAtReadsOnlyDefinedCells) {
    LevelInfo level;
    level.Tiles.resize(2);
    level.Tiles[0].Tiles = {BubbleTileInfo{ColorBubbleType::Red, CoverType::Ice}, std::nullopt};
    level.Tiles[1].Tiles = {BlockerTileInfo{BlockerBubbleType::VoidBubble}};
    ASSERT_NE(level.TileAt(0, 0), nullptr);
    EXPECT_EQ(TileKindName(*level.TileAt(0, 0)), "BubbleTileInfo");
    EXPECT_EQ(TileKindName(*level.TileAt(1, 0)), "BlockerTileInfo");
    // (0, 1) exists but holds no tile, while (0, 2) lies past the two cells of row 0 and (2, 0)
    // past the two rows. All of them give the same null answer.
    EXPECT_EQ(level.TileAt(0, 1), nullptr);
    EXPECT_EQ(level.TileAt(0, 2), nullptr);
    EXPECT_EQ(level.TileAt(2, 0), nullptr);
    EXPECT_EQ(level.TileAt(-1, 0), nullptr);
}

}  // namespace
}  // namespace game
