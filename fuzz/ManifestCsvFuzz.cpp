// The sign manifest is a packaged text file: any bytes must load as some catalogue (maybe empty),
// and every lookup and grouping on it must stay sound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "engine/storage/Resources.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using catalogue::PatcherUtility;
    fuzz::QuietLogs();
    static const bool rooted = (engine::Resources::SetRoot(fuzz::Scratch::Dir()), true);
    (void)rooted;
    fuzz::Scratch::Write("Reference/manifest.csv", data, size);
    PatcherUtility::Load(PatcherUtility::DefaultDataset);
    std::vector<std::string> signs;
    for (const auto& [name, keys] : *PatcherUtility::Categories()) {
        (void)PatcherUtility::GetSignsInCategory(name);
        signs.insert(signs.end(), keys.begin(), keys.end());
    }
    (void)PatcherUtility::WordsByInitial();
    for (const std::string& sign : signs) {
        (void)PatcherUtility::GetSignDisplayName(sign);
        if (auto label = PatcherUtility::GetRecognizerClass(sign)) {
            try {
                (void)PatcherUtility::GetSignForClass(signs, label);
            } catch (const catalogue::InvalidOperationError&) {
                // two signs sharing one label is reported by raising
            }
        }
    }
    return 0;
}
