#pragma once
// Culture-free text rules for sign keys held as UTF-8: ordinal comparison of UTF-16 code units,
// the ignore-case form of that comparison (each code unit upper-cased with invariant rules),
// white-space trimming and the first character of a text. Bytes that are not valid UTF-8 are
// kept as they are and compare as distinct units above every character of their position, so
// no input is ever refused or merged with another.
#include <string>
#include <string_view>

namespace catalogue {

class OrdinalText {
public:
    OrdinalText() = delete;

    // The text with every UTF-16 code unit upper-cased by invariant simple case mapping; two
    // texts are equal ignoring case exactly when their folded forms are byte-equal.
    [[nodiscard]] static std::string FoldCase(std::string_view text);
    [[nodiscard]] static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // Ordinal order of the UTF-16 code units (which differs from byte order only between
    // characters above U+FFFF and those from U+E000 to U+FFFF).
    [[nodiscard]] static bool Less(std::string_view a, std::string_view b);
    // Less of the folded forms.
    [[nodiscard]] static bool LessIgnoreCase(std::string_view a, std::string_view b);

    // The text without Unicode white space at either end.
    [[nodiscard]] static std::string_view Trim(std::string_view text);
    [[nodiscard]] static bool IsNullOrWhiteSpace(std::string_view text);
    // Appends the UTF-8 bytes of one code point.
    static void AppendUtf8(char32_t cp, std::string& out);
    // The first character (one code point, its UTF-8 bytes); empty for an empty text.
    [[nodiscard]] static std::string_view FirstCharacter(std::string_view text);

    // Ordinal and ignore-case orders as comparison objects for sorts and ordered maps.
    struct LessOrdinal {
        bool operator()(std::string_view a, std::string_view b) const { return Less(a, b); }
    };
    struct LessOrdinalIgnoreCase {
        bool operator()(std::string_view a, std::string_view b) const {
            return LessIgnoreCase(a, b);
        }
    };
};

}  // namespace catalogue
