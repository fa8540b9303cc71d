/*
 * Trims and compares text through ICU by code point instead of by byte, taking UTF-8 in and, from
 * Trim, giving UTF-8 back.
 */
#include "app/stories/shelf/TitleSearch.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace stories::TitleSearch {
namespace {

icu::UnicodeString Upper(std::string_view text) {
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString upper;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        // Maps one code point to one, so "ß" stays as it is and "strasse" does not find "Straße".
        upper.append(u_toupper(c));
        // Steps over both halves of a surrogate pair, which takes two units.
        i += U16_LENGTH(c);
    }
    return upper;
}

}  // namespace

std::string Trim(std::string_view text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The text kept is [begin, end); for blank text the two meet and the result is empty.
    int32_t begin = 0, end = s.length();
    while (begin < end && u_isUWhiteSpace(s.char32At(begin)))
        begin += U16_LENGTH(s.char32At(begin));
    while (end > begin && u_isUWhiteSpace(s.char32At(end - 1))) end = s.getChar32Start(end - 1);
    std::string out;
    s.tempSubStringBetween(begin, end).toUTF8String(out);
    return out;
}

bool Matches(std::string_view title, std::string_view search) {
    if (search.empty()) return true;
    if (title.empty()) return false;
    // A match at the very start gives index 0, and a miss gives -1.
    return Upper(title).indexOf(Upper(search)) >= 0;
}

}  // namespace stories::TitleSearch
