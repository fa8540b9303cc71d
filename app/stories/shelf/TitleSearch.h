#pragma once
// TitleSearch: the shelf's title match. A search is the text trimmed of white space at both ends;
// an empty search matches every title, any other matches a non-empty title that contains it,
// compared code point by code point after simple upper-case mapping (no locale, no
// normalisation), so "cat" finds "The Cat Who Sat".
#include <string>
#include <string_view>

namespace stories::TitleSearch {

// The text without leading and trailing white space (ASCII spaces, tabs, line breaks and the
// Unicode space separators).
[[nodiscard]] std::string Trim(std::string_view text);
// True when the title matches the (already trimmed) search as described above.
[[nodiscard]] bool Matches(std::string_view title, std::string_view search);

}  // namespace stories::TitleSearch
