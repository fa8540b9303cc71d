#pragma once
// SignSearch: the dictionary's search test of a sign key against the typed query, under the
// device's current locale: both lower-cased by the locale's case mapping, and the query matched
// against each leading run of whole characters of the key by the locale's collation, so text the
// locale counts as the same (canonical equivalents, ignorable characters) matches as the same.
// Each key's folded prefixes are worked out on its first test and kept until the default locale
// changes, and the last query's folded form is kept too, so a keystroke over the dictionary's
// keys folds nothing but the query and compares bytes. Main thread only.
#include <string_view>

namespace dictionary {

class SignSearch {
public:
    SignSearch() = delete;

    // True when the query, lower-cased, is empty or some leading run of whole characters of the
    // key, lower-cased, compares equal to it under the current locale's collation (code units
    // when the locale has no collator). Invalid UTF-8 reads as U+FFFD.
    [[nodiscard]] static bool KeyStartsWith(std::string_view key, std::string_view query);
};

}  // namespace dictionary
