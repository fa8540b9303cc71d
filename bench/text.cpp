// Text layout costs: setting a label's text of growing length with the default font, on one line
// and wrapped to a column, as the text cache does on a miss. Past Font::kMaxCharacters the text is
// cut, so the cost stops growing; below it, it should grow in proportion to the length.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace {

std::string Words(size_t bytes) {
    std::string s;
    while (s.size() < bytes) s += "word ";
    return s.substr(0, bytes);
}

void BM_SetText(benchmark::State& state, int wrapWidth) {
    engine::Font* font = engine::Font::Default().get();
    if (!font) return state.SkipWithError("no system font");
    engine::Log::SetStderrEnabled(false);
    const std::string text = Words(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(font->Rasterize(text, {.fontSize = 16, .wrapWidth = wrapWidth}));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_OneLine(benchmark::State& state) {
    BM_SetText(state, 0);
}
void BM_Wrapped(benchmark::State& state) {
    BM_SetText(state, 600);
}

BENCHMARK(BM_OneLine)->RangeMultiplier(4)->Range(256, 64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wrapped)->RangeMultiplier(4)->Range(256, 64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wrapped)->Arg(9 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
