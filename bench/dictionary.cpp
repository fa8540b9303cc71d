// The dictionary tab over the packaged sign manifest (the asset folder found from the program's
// own folder): one search keystroke (every alphabetical
// group filtered by a prefix under the current locale's rules, layouts rebuilt), and the first
// build of the alphabetical view.
#include <benchmark/benchmark.h>

#include <string>

#include "app/dictionary/views/DictionaryController.h"
#include "app/dictionary/views/DictionaryScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"

namespace {

struct Tab {
    Tab() {
        engine::Log::SetStderrEnabled(false);
        engine::Screen::SetSize(720, 1280);
        dictionary::DictionaryScene::Register(harness.GetEngine());
        harness.LoadScene("Dictionary");
        harness.Step();
        controller = engine::Engine::FindObjectOfType<dictionary::DictionaryController>();
    }
    engine::testing::Harness harness;
    dictionary::DictionaryController* controller = nullptr;
};

void BM_SearchKeystroke(benchmark::State& state) {
    Tab tab;
    const std::string queries[] = {"c", "ca", "cat", ""};
    size_t i = 0;
    for (auto _ : state) tab.controller->FilterSignsByQuery(queries[i++ % 4]);
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_OpenAlphabeticalView(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Tab tab;
            tab.controller->activeSignGroups.clear();
            state.ResumeTiming();
            tab.controller->SetAlphabeticalOrder();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAlphabeticalView)->Unit(benchmark::kMillisecond);

}  // namespace
