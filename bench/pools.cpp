// The bubble pools in play: one bubble taken out and given back with many copies queued (the
// cost of every shot, pop and effect), and a whole board laid out from the pools and given back
// (the cost of a level set-up and restart).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/scenes/ScenePools.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace {

void TakeAndReturn(benchmark::State& state) {
    engine::testing::Harness harness;
    game::BubblePool* pools = game::ScenePools::CreateBubblePool();
    game::ObjectPool* pool = pools->GetColorBubblePool(game::ColorBubbleType::Red);
    pool->InitialSize = static_cast<int>(state.range(0));
    pool->Initialize();
    for (auto _ : state) {
        engine::SceneObject* o = pool->GetObject();
        benchmark::DoNotOptimize(o);
        pool->ReturnObject(o);
    }
}
BENCHMARK(TakeAndReturn)->Arg(8)->Arg(64)->Arg(512);

// A 40 x 12 board of four colours, every fifth bubble under ice.
game::LevelInfo FullLevel() {
    game::LevelInfo info;
    info.Rows = 40;
    info.Columns = 12;
    info.AvailableColors = {game::ColorBubbleType::Red, game::ColorBubbleType::Blue,
                            game::ColorBubbleType::Green, game::ColorBubbleType::Yellow};
    int n = 0;
    for (int r = 0; r < info.Rows; ++r) {
        game::LevelRow row;
        for (int c = 0; c < info.Columns - r % 2; ++c, ++n) {
            row.Tiles.emplace_back(game::RandomBubbleTileInfo{
                static_cast<game::RandomBubbleType>(n % 4),
                n % 5 == 0 ? game::CoverType::Ice : game::CoverType::None});
        }
        info.Tiles.push_back(std::move(row));
    }
    return info;
}

void LayOutAndRestartBoard(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::testing::Harness harness;
    game::BubblePool* pools = game::ScenePools::CreateBubblePool();
    auto* factory = harness.Create("BubbleFactory")->AddComponent<game::BubbleFactory>();
    factory->BubblePool = pools;
    const game::LevelInfo info = FullLevel();
    factory->PreLevelInitialize(info);
    std::vector<engine::SceneObject*> board;
    for (auto _ : state) {
        board.clear();
        for (int r = 0; r < info.Rows; ++r) {
            for (int c = 0; c < info.Columns - r % 2; ++c) {
                board.push_back(factory->CreateBubble(info.TileAt(r, c)));
            }
        }
        for (game::ObjectPool* pool : pools->GetComponentsInChildren<game::ObjectPool>()) {
            pool->Reset();
        }
    }
    state.counters["bubbles"] = static_cast<double>(board.size());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(LayOutAndRestartBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
