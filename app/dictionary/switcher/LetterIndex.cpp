/*
 * Turns word-list text into ordered groups: Group takes the lines from Words, files each under its
 * Initial in a sorted map, then adds the map's entries to the result in that order.
 */
#include "app/dictionary/switcher/LetterIndex.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <map>

#include "app/catalogue/OrdinalText.h"

namespace dictionary {

using catalogue::OrdinalText;

std::vector<std::string> LetterIndex::Words(std::string_view wordList) {
    std::vector<std::string> words;
    size_t start = 0;
    // With "a\r\nb" the pieces are "a", an empty one between the two breaks, which is dropped, and
    // "b"; start then passes the size and ends the loop.
    while (start <= wordList.size()) {
        size_t end = wordList.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = wordList.size();
        std::string_view word = OrdinalText::Trim(wordList.substr(start, end - start));
        if (!word.empty()) words.emplace_back(word);
        start = end + 1;
    }
    return words;
}

std::string LetterIndex::Initial(std::string_view word) {
    std::string_view first = OrdinalText::FirstCharacter(word);
    int32_t at = 0;
    UChar32 cp = 0;
    U8_NEXT(first.data(), at, static_cast<int32_t>(first.size()), cp);
    if (cp < 0) return std::string(first);
    icu::UnicodeString upper(cp);
    upper.toUpper(icu::Locale::getDefault());
    // For "ß" the full mapping gives "SS", a count of 2, so the simple mapping is used and returns
    // "ß".
    if (upper.countChar32() != 1) upper = icu::UnicodeString(u_toupper(cp));
    std::string out;
    upper.toUTF8String(out);
    return out;
}

catalogue::OrderedGroups LetterIndex::Group(std::string_view wordList) {
    std::map<std::string, std::vector<std::string>, OrdinalText::LessOrdinal> byInitial;
    for (std::string& word : Words(wordList)) {
        // Read before the word is moved from.
        std::string initial = Initial(word);
        byInitial[initial].push_back(std::move(word));
    }
    catalogue::OrderedGroups groups;
    for (auto& [initial, words] : byInitial) groups.Add(initial, std::move(words));
    return groups;
}

}  // namespace dictionary
