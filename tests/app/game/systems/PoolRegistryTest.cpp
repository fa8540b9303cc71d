/*
 * Checks that BubblePool and FxPool use an enum value as the index into a list of object pools,
 * and that a value with no entry gives null and an error line that contains the list's name.
 */
#include <gtest/gtest.h>

#include "app/game/systems/BubblePool.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

TEST(PoolRegistry, EntryIAnswersValueIAndAValueBeyondTheListIsNullWithALogLine) {
    engine::testing::Harness harness;
    auto pool = [&](const char* name) { return harness.Create(name)->AddComponent<ObjectPool>(); };
    auto* bubbles = harness.Create("BubblePool")->AddComponent<BubblePool>();
    auto* fx = harness.Create("FxPool")->AddComponent<FxPool>();
    ObjectPool* black = pool("Black");
    ObjectPool* blue = pool("Blue");
    ObjectPool* ice = pool("Ice");
    ObjectPool* stone = pool("Stone");
    bubbles->ColorBubblePools = {black, blue};
    // Ice is answered from entry 1, so entry 0 has to be present even though it holds no pool.
    bubbles->CoverPools = {nullptr, ice};
    fx->BlockerBubbleParticlePools = {stone};

    EXPECT_EQ(bubbles->GetColorBubblePool(ColorBubbleType::Black), black);
    EXPECT_EQ(bubbles->GetColorBubblePool(ColorBubbleType::Blue), blue);
    EXPECT_EQ(bubbles->GetCoverPool(CoverType::Ice), ice);
    EXPECT_EQ(fx->GetBlockerBubbleParticlePool(BlockerBubbleType::Stone), stone);

    struct Case {
        const char* list;
        ObjectPool* got;
    };
    // The lookups run while this table is being built, so their log lines are all written before
    // the loop reads the log. Four of the lists named here were never filled, and the others are
    // asked for a value without a pool.
    const Case cases[] = {
        {"ColorBubblePools", bubbles->GetColorBubblePool(ColorBubbleType::Red)},
        {"CoverPools", bubbles->GetCoverPool(CoverType::Cloud)},
        {"CoverPools", bubbles->GetCoverPool(CoverType::None)},
        {"BoosterBubblePools", bubbles->GetBoosterBubblePool(BoosterBubbleType::Bomb)},
        {"PurchasableBoosterBubblePools",
         bubbles->GetPurchasableBoosterBubblePool(BoosterBubbleType::ColorBomb)},
        {"BlockerBubbleParticlePools",
         fx->GetBlockerBubbleParticlePool(BlockerBubbleType::IronBubble)},
        {"ColorBubbleParticlePools", fx->GetColorBubbleParticlePool(ColorBubbleType::Red)},
        {"CoverParticlePools", fx->GetCoverParticlePool(CoverType::Ice)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, nullptr) << c.list;
        EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, c.list)) << c.list;
    }
    // A negative value must be caught as well as one past the end, since it would index in front
    // of the list.
    EXPECT_EQ(bubbles->GetColorBubblePool(static_cast<ColorBubbleType>(-1)), nullptr);
}

}  // namespace
}  // namespace game
