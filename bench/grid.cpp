// The board grid's walks on a full 40-row, 12-column board (the largest boards the levels grow
// to): same-colour groups, floating groups and the two-step neighbourhood. Each also reports the
// heap allocations one walk makes ("allocs"), counted by this program's operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/game/level/LevelUtils.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace {
std::atomic<size_t> allocations{0};
}  // namespace

// Out of line, so that the compiler never pairs an inlined free with a new expression.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kRows = 40;
constexpr int kColumns = 12;

// A full board of `colours` colours drawn at random (one colour: a single group of every cell).
struct FullBoard {
    explicit FullBoard(int colours) : level(kRows, kColumns) {
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < level.RowWidth(r); ++c) {
                auto* b = harness.Create("b")->AddComponent<game::ColorBubble>();
                b->Type = static_cast<game::ColorBubbleType>(engine::Random::Range(0, colours));
                b->Row = r;
                b->Column = c;
                level.Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = b;
            }
        }
    }
    game::ColorBubble& At(int r, int c) {
        return static_cast<game::ColorBubble&>(*level.GetTile(r, c));
    }

    engine::testing::Harness harness;
    game::Level level;
};

// Heap allocations per iteration of the loop that ran since `before` was read.
double AllocationsPerWalk(const benchmark::State& state, size_t before) {
    return static_cast<double>(allocations.load(std::memory_order_relaxed) - before) /
           static_cast<double>(state.iterations());
}

void GetMatches(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    size_t found = 0;
    const size_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        auto matches = game::LevelUtils::GetMatches(board.level, board.At(kRows / 2, kColumns / 2));
        found = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["allocs"] = AllocationsPerWalk(state, before);
    state.counters["group"] = static_cast<double>(found);
}
BENCHMARK(GetMatches)->Arg(1)->Arg(3)->Arg(5);

// The board cut below row 1, so everything under it is one floating group (the worst case).
void FindFloatingIslands(benchmark::State& state) {
    FullBoard board(3);
    if (state.range(0) == 1) {
        for (auto& cell : board.level.Tiles[2]) cell = nullptr;
    }
    size_t islands = 0;
    const size_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        auto result = game::LevelUtils::FindFloatingIslands(board.level);
        islands = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["allocs"] = AllocationsPerWalk(state, before);
    state.counters["islands"] = static_cast<double>(islands);
}
BENCHMARK(FindFloatingIslands)->Arg(0)->Arg(1);

void GetNeighboursInRadius(benchmark::State& state) {
    FullBoard board(3);
    const int radius = static_cast<int>(state.range(0));
    const size_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        auto result = game::LevelUtils::GetNeighboursInRadius(
            board.level, board.At(kRows / 2, kColumns / 2), radius);
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["allocs"] = AllocationsPerWalk(state, before);
}
BENCHMARK(GetNeighboursInRadius)->Arg(2)->Arg(4);

}  // namespace
