// The dictionary tab over the packaged sign manifest (the asset folder found from the program's
// own folder): one search keystroke (every alphabetical
// group filtered by a prefix under the current locale's rules, layouts rebuilt), the search alone
// over the 520 shipped signs, and the first build of the alphabetical view.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/SignSearch.h"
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

// One keystroke's test of every shipped sign key, without the buttons and layouts around it.
void BM_SearchSigns(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    std::vector<std::string> keys;
    for (const auto& [initial, words] : catalogue::PatcherUtility::WordsByInitial())
        keys.insert(keys.end(), words.begin(), words.end());
    const std::string queries[] = {"c", "ca", "cat", "Caf\u00e9"};
    size_t i = 0;
    size_t shown = 0;
    for (auto _ : state) {
        const std::string& query = queries[i++ % 4];
        shown = 0;
        for (const std::string& key : keys)
            shown += dictionary::SignSearch::KeyStartsWith(key, query);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["signs"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_SearchSigns)->Unit(benchmark::kMicrosecond);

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
