// Cost of one committed preference write on the file store (the budget: well under 1 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed afterwards.
struct TempStore {
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "zanth-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        store = engine::PreferenceStore::Open(folder / "prefs.sqlite");
    }
    ~TempStore() {
        store.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::unique_ptr<engine::PreferenceStore> store;
};

void BM_PreferenceSetInt(benchmark::State& state) {
    TempStore temp;
    int i = 0;
    for (auto _ : state) temp.store->SetInt("num_coins", ++i);
    benchmark::DoNotOptimize(temp.store->GetInt("num_coins"));
}
BENCHMARK(BM_PreferenceSetInt);

void BM_PreferenceSetString(benchmark::State& state) {
    TempStore temp;
    std::string value(static_cast<size_t>(state.range(0)), 'x');
    int i = 0;
    for (auto _ : state) {
        value[0] = static_cast<char>('a' + (++i % 26));
        temp.store->SetString("FavoriteSigns", value);
    }
}
BENCHMARK(BM_PreferenceSetString)->Arg(16)->Arg(1024);

// Writes spread over many keys, as a session of level results would make them.
void BM_PreferenceSetManyKeys(benchmark::State& state) {
    TempStore temp;
    int i = 0;
    for (auto _ : state) {
        ++i;
        temp.store->SetInt("level_score_" + std::to_string(i % 500), i);
    }
}
BENCHMARK(BM_PreferenceSetManyKeys);

}  // namespace
