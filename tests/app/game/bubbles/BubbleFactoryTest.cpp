/*
 * Checks how the factory turns level data into bubbles: which colours a level offers, which pool
 * each tile comes from, and which colours may be shot. PreLevelInitialize settles the level's
 * colours, with stored preferences taking precedence, and fills their pools; CreateBubble then
 * makes the tiles, and PostLevelInitialize gathers the shootable colours from the finished board.
 * Lists are compared by the identity and order of their pools. The last test covers input the
 * factory can't use, where a null or a plainer bubble comes back along with a log line.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/game/bubbles/BlockerBubble.h"
#include "app/game/bubbles/BoosterBubble.h"
#include "app/game/bubbles/BubbleCover.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/bubbles/CloudCover.h"
#include "app/game/bubbles/CollectableBubble.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "tests/app/game/bubbles/BubbleScene.h"

namespace game::testing {
namespace {

using C = ColorBubbleType;

class BubbleFactoryTest : public BubbleScene {
protected:
    void SetUp() override {
        BubbleScene::SetUp();
        factory = harness.Create("BubbleFactory")->AddComponent<BubbleFactory>();
        // The factory hands this logic object on to the bubbles it makes, which several tests
        // check.
        factory->GameLogic = logic;
        factory->BubblePool = bubblePool;
    }
    static LevelInfo LevelOf(std::vector<ColorBubbleType> colours) {
        LevelInfo info;
        info.AvailableColors = std::move(colours);
        return info;
    }
    ObjectPool* Pool(ColorBubbleType c) { return bubblePool->GetColorBubblePool(c); }
    // Empty references come out as null instead of being dropped, so a slot that lost its colour
    // still shows in a comparison.
    std::vector<ObjectPool*> Pools(const std::vector<engine::Ref<ObjectPool>>& list) {
        std::vector<ObjectPool*> out;
        for (const auto& p : list) out.push_back(p.Get());
        return out;
    }
    // Lets a test write the expected list as colours, in the same order as the factory's list.
    std::vector<ObjectPool*> Pools(std::initializer_list<ColorBubbleType> colours) {
        std::vector<ObjectPool*> out;
        for (ColorBubbleType c : colours) out.push_back(Pool(c));
        return out;
    }
    engine::PreferenceStore& Prefs() { return harness.Prefs(); }

    BubbleFactory* factory = nullptr;
};

TEST_F(BubbleFactoryTest, WritesTheLevelColoursWhenAbsentAndFillsTheirPoolsOnce) {
    factory->PreLevelInitialize(LevelOf({C::Red, C::Blue, C::Green}));
    EXPECT_EQ(Prefs().GetInt("num_available_colors", -1), 3);
    // Colours are stored by their enum number under an index counting from 0: red is 7, blue 1 and
    // green 3.
    EXPECT_EQ(Prefs().GetInt("available_colors_0", -1), 7);
    EXPECT_EQ(Prefs().GetInt("available_colors_1", -1), 1);
    EXPECT_EQ(Prefs().GetInt("available_colors_2", -1), 3);
    EXPECT_EQ(Pools(factory->RandomizedColorBubblePrefabs), Pools({C::Red, C::Blue, C::Green}));
    for (C c : {C::Red, C::Blue, C::Green}) {
        EXPECT_EQ(Pool(c)->QueuedCount(), static_cast<size_t>(ScenePools::ColorBubblePoolSize));
    }
    // A colour the level doesn't offer costs nothing: its pool stays unfilled.
    EXPECT_EQ(Pool(C::Yellow)->QueuedCount(), 0u);

    // A restart: the lists are emptied and filled again, the pools are not filled twice.
    factory->Reset();
    EXPECT_TRUE(factory->RandomizedColorBubblePrefabs.empty());
    // The preferences written by the first call are still there, so this second call finds stored
    // colours. The red pool must keep its count and not grow to twice the size.
    factory->PreLevelInitialize(LevelOf({C::Red, C::Blue, C::Green}));
    EXPECT_EQ(factory->RandomizedColorBubblePrefabs.size(), 3u);
    EXPECT_EQ(Pool(C::Red)->QueuedCount(), static_cast<size_t>(ScenePools::ColorBubblePoolSize));
}

TEST_F(BubbleFactoryTest, StoredColoursWinOverTheLevelAsset) {
    Prefs().SetInt("num_available_colors", 2);
    // 9 is yellow and 5 is pink, neither of them in the level passed below, so the result can only
    // have come from the preferences.
    Prefs().SetInt("available_colors_0", 9);
    Prefs().SetInt("available_colors_1", 5);
    factory->PreLevelInitialize(LevelOf({C::Red, C::Blue, C::Green}));
    EXPECT_EQ(Pools(factory->RandomizedColorBubblePrefabs), Pools({C::Yellow, C::Pink}));
    EXPECT_EQ(Prefs().GetInt("num_available_colors"), 2);
    EXPECT_EQ(Prefs().GetInt("available_colors_0"), 9);
    // The level has three colours but only two are stored; a third key would mean that the level's
    // list had been written over the stored one.
    EXPECT_FALSE(Prefs().HasKey("available_colors_2"));
}

TEST_F(BubbleFactoryTest, ARandomTileTakesTheLevelColourAtItsSlotWrappingAround) {
    struct Case {
        std::vector<ColorBubbleType> colours;
        RandomBubbleType slot;
        ColorBubbleType expected;
    };
    // The slot counts from 1 and wraps by the number of colours: Random5 with three colours gives
    // index 4 % 3 = 1, blue; Random10 gives 9 % 3 = 0, red; Random4 with two colours gives 3 % 2 =
    // 1, blue.
    const std::vector<Case> cases = {
        {{C::Red, C::Blue, C::Green}, RandomBubbleType::Random1, C::Red},
        {{C::Red, C::Blue, C::Green}, RandomBubbleType::Random3, C::Green},
        {{C::Red, C::Blue, C::Green}, RandomBubbleType::Random5, C::Blue},
        {{C::Red, C::Blue, C::Green}, RandomBubbleType::Random10, C::Red},
        {{C::Red, C::Blue}, RandomBubbleType::Random4, C::Blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.slot));
        // Stored colours win over the level, so without this the last case would still see three
        // colours and get red (3 % 3 = 0) instead of blue.
        Prefs().DeleteAll();
        // Empties the colour list of the case before, so that the indexes count from this level's
        // first colour.
        factory->Reset();
        factory->PreLevelInitialize(LevelOf(c.colours));
        engine::SceneObject* o = factory->CreateBubble(TileInfo{RandomBubbleTileInfo{c.slot}});
        ASSERT_NE(o, nullptr);
        auto* bubble = o->GetComponent<ColorBubble>();
        EXPECT_EQ(bubble->Type, c.expected);
        EXPECT_EQ(bubble->GameLogic.Get(), logic);
    }
}

TEST_F(BubbleFactoryTest, MakesEachTileKindFromItsPool) {
    struct Case {
        const char* name;
        TileInfo tile;
        ObjectPool* pool;
    };
    const std::vector<Case> cases = {
        {"colour", BubbleTileInfo{C::Pink, CoverType::None}, Pool(C::Pink)},
        {"blocker", BlockerTileInfo{BlockerBubbleType::IronBubble},
         bubblePool->GetBlockerBubblePool(BlockerBubbleType::IronBubble)},
        {"booster", BoosterTileInfo{BoosterBubbleType::HorizontalBomb},
         bubblePool->GetBoosterBubblePool(BoosterBubbleType::HorizontalBomb)},
        {"collectable", CollectableTileInfo{CollectableBubbleType::Fish},
         bubblePool->GetCollectableBubblePool(CollectableBubbleType::Fish)},
    };
    // PreLevelInitialize isn't called here: a tile of a fixed kind needs no level colours, only
    // its pool.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* o = factory->CreateBubble(c.tile);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<PooledObject>()->Pool.Get(), c.pool);
        EXPECT_EQ(o->GetComponent<Bubble>()->GameLogic.Get(), logic);
    }
    // An empty tile makes no object, so callers have to expect null.
    EXPECT_EQ(factory->CreateBubble(nullptr), nullptr);
    EXPECT_EQ(
        static_cast<BlockerBubble*>(factory->CreateBubble(cases[1].tile)->GetComponent<Bubble>())
            ->Type,
        BlockerBubbleType::IronBubble);
}

TEST_F(BubbleFactoryTest, ACoveredTileGetsItsCoverAsChildOneAtTheBubblesCentre) {
    for (CoverType cover : {CoverType::Ice, CoverType::Cloud}) {
        SCOPED_TRACE(EnumName(cover));
        engine::SceneObject* o = factory->CreateBubble(TileInfo{BubbleTileInfo{C::Red, cover}});
        // Moved only after the cover was attached, so the cover's world position shows that it
        // follows the bubble as a child.
        o->GetTransform()->SetPosition({2, 3, 0});
        auto* bubble = o->GetComponent<ColorBubble>();
        EXPECT_EQ(bubble->CoverType, cover);
        ASSERT_EQ(o->GetTransform()->ChildCount(), 2);
        // Child 0 belongs to the bubble itself, so the cover must come after it; code that reads
        // child 0 of a colour bubble would otherwise meet the cover.
        engine::Transform* child = o->GetTransform()->GetChild(1);
        EXPECT_EQ(child->LocalPosition(), engine::Vec3(0, 0, 0));
        EXPECT_EQ(child->Position(), engine::Vec3(2, 3, 0));
        engine::SceneObject* coverObject = child->GetSceneObject();
        EXPECT_EQ(coverObject->GetComponent<PooledObject>()->Pool.Get(),
                  bubblePool->GetCoverPool(cover));
        // Comparing presence with the kind checks both ways: the right cover component is there
        // and the other one isn't.
        EXPECT_EQ(coverObject->GetComponent<IceCover>() != nullptr, cover == CoverType::Ice);
        EXPECT_EQ(coverObject->GetComponent<CloudCover>() != nullptr, cover == CoverType::Cloud);
    }
}

TEST_F(BubbleFactoryTest, ShootableColoursAreThoseOnTheBoardInTheOrderFirstMet) {
    // Black is not on the board below, so it must be gone afterwards. It also accounts for the
    // count of 1 in the log before the list is rebuilt.
    factory->ShootingColorBubblePrefabs = {Pool(C::Black)};
    Level level(3, 5);
    auto put = [&](int r, int c, engine::SceneObject* o) {
        level.Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = o->GetComponent<Bubble>();
    };
    // The board is read row by row: the stone at (0, 1) has no colour, green is met at (0, 2), red
    // at (0, 4), the second green at (1, 0) adds nothing, and the blue at (2, 3) counts despite
    // its cloud.
    put(0, 1, factory->CreateBubble(TileInfo{BlockerTileInfo{BlockerBubbleType::Stone}}));
    put(0, 2, factory->CreateColorBubble(C::Green));
    put(0, 4, factory->CreateColorBubble(C::Red));
    put(1, 0, factory->CreateColorBubble(C::Green));
    put(2, 3, factory->CreateBubble(TileInfo{BubbleTileInfo{C::Blue, CoverType::Cloud}}));
    factory->PostLevelInitialize(level);
    EXPECT_EQ(Pools(factory->ShootingColorBubblePrefabs), Pools({C::Green, C::Red, C::Blue}));
    EXPECT_TRUE(harness.Logs().Contains("Available colors: 1"));
    EXPECT_TRUE(harness.Logs().Contains("Post Level Initialize - Available colors: 3"));

    std::set<ColorBubbleType> drawn;
    // With three equally likely colours, the chance that 60 draws miss one of them is about 3 *
    // (2/3)^60, less than one in ten billion, so the exact comparison below is steady. A colour
    // outside the list would show up in it as well.
    for (int i = 0; i < 60; ++i) {
        engine::SceneObject* o = factory->CreateRandomColorBubble();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<Bubble>()->GameLogic.Get(), logic);
        drawn.insert(o->GetComponent<ColorBubble>()->Type);
    }
    EXPECT_EQ(drawn, (std::set<ColorBubbleType>{C::Green, C::Red, C::Blue}));

    // This goes back to the level's own colours and takes no notice of the board: yellow comes in
    // though no tile has it, and green and blue drop out.
    factory->ResetAvailableShootingBubbles(LevelOf({C::Yellow, C::Red}));
    EXPECT_EQ(Pools(factory->ShootingColorBubblePrefabs), Pools({C::Yellow, C::Red}));
}

TEST_F(BubbleFactoryTest, LogsEveryConfiguredShootingPoolItFills) {
    // Orange is not among the level's colours, so its pool can be filled only through the shooting
    // list.
    factory->ShootingColorBubblePrefabs = {Pool(C::Orange)};
    factory->PreLevelInitialize(LevelOf({C::Red}));
    EXPECT_TRUE(harness.Logs().Contains("Initialized pool for OrangeBubble"));
    EXPECT_EQ(Pool(C::Orange)->QueuedCount(), static_cast<size_t>(ScenePools::ColorBubblePoolSize));
}

TEST_F(BubbleFactoryTest, RefusesWhatItCannotMakeWithALogLine) {
    // No level colours: a random tile has nothing to wrap around.
    EXPECT_EQ(factory->CreateBubble(TileInfo{RandomBubbleTileInfo{RandomBubbleType::Random2}}),
              nullptr);
    // An empty list has to be caught before the slot is wrapped, because a remainder by zero is
    // undefined.
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "No level colours"));
    // No colour left to shoot.
    EXPECT_EQ(factory->CreateRandomColorBubble(), nullptr);
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Warning, "No shootable colour"));
    // A stored colour that is none keeps its slot, empty.
    Prefs().SetInt("num_available_colors", 2);
    // 99 is no colour number, whereas 3 in the next slot is green.
    Prefs().SetInt("available_colors_0", 99);
    Prefs().SetInt("available_colors_1", 3);
    factory->PreLevelInitialize(LevelOf({}));
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "available_colors_0"));
    // The bad entry stays as a null in slot 0, which keeps green at index 1. Were it dropped,
    // later colours would move up and random tiles would change colour.
    EXPECT_EQ(Pools(factory->RandomizedColorBubblePrefabs),
              (std::vector<ObjectPool*>{nullptr, Pool(C::Green)}));
    // With two slots Random3 wraps to 2 % 2 = 0, the empty one, and makes nothing; Random2 takes
    // index 1 and still gets green.
    EXPECT_EQ(factory->CreateBubble(TileInfo{RandomBubbleTileInfo{RandomBubbleType::Random3}}),
              nullptr);
    engine::SceneObject* green =
        factory->CreateBubble(TileInfo{RandomBubbleTileInfo{RandomBubbleType::Random2}});
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->GetComponent<ColorBubble>()->Type, C::Green);
    // A registry without the pool asked for.
    bubblePool->CoverPools.clear();
    engine::SceneObject* uncovered =
        factory->CreateBubble(TileInfo{BubbleTileInfo{C::Red, CoverType::Ice}});
    ASSERT_NE(uncovered, nullptr);
    // The bubble is made even though its cover can't be. Its cover type falls back to None, and it
    // has only its own child, so nothing later looks for a cover that isn't there.
    EXPECT_EQ(uncovered->GetComponent<ColorBubble>()->CoverType, CoverType::None);
    EXPECT_EQ(uncovered->GetTransform()->ChildCount(), 1);
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "CoverPools"));
}

}  // namespace
}  // namespace game::testing
