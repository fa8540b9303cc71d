// Word lists ("signs-list", "SignWords") are packaged text files: any bytes must group into
// initials without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/dictionary/switcher/LetterIndex.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [initial, words] : dictionary::LetterIndex::Group(text))
        for (const std::string& word : words) (void)dictionary::LetterIndex::Initial(word);
    return 0;
}
