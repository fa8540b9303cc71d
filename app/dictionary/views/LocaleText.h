#pragma once
// LocaleText: text rules of the device's current locale for the dictionary's search: lower-casing
// by that locale's case mapping and a prefix test by that locale's collation, so text that the
// locale counts as the same (canonical equivalents, ignorable characters) matches as the same.
// A prefix ends only at a character boundary: "e" is not a prefix of "e" followed by a combining
// accent. The collator is made once per locale and kept. Main thread only.
#include <string>
#include <string_view>

namespace dictionary {

class LocaleText {
public:
    LocaleText() = delete;

    // The text lower-cased by the current locale's rules (invalid UTF-8 comes back as U+FFFD).
    [[nodiscard]] static std::string ToLower(std::string_view text);
    // True when some leading run of whole characters of `text` compares equal to `prefix` under
    // the current locale's collation; an empty prefix starts every text.
    [[nodiscard]] static bool StartsWith(std::string_view text, std::string_view prefix);
};

}  // namespace dictionary
