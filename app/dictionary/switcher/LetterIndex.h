#pragma once
// LetterIndex: a word list (one word per line) grouped by initial for the dictionary's start
// screen. Lines are split at line feeds and carriage returns and trimmed of white space; empty
// ones are dropped. Each word goes to the group of its first character upper-cased with the
// current locale's rules; groups are ordered by that initial (ordinal UTF-16 order), words keep
// the list's order.
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue/OrderedGroups.h"

namespace dictionary {

class LetterIndex {
public:
    LetterIndex() = delete;

    [[nodiscard]] static std::vector<std::string> Words(std::string_view wordList);
    [[nodiscard]] static catalogue::OrderedGroups Group(std::string_view wordList);
    // The word's first character upper-cased (one character: a mapping that would expand, such
    // as a sharp s, falls back to the simple one). Bytes that are not UTF-8 are kept as they are.
    [[nodiscard]] static std::string Initial(std::string_view word);
};

}  // namespace dictionary
