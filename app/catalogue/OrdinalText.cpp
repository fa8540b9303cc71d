/*
 * Gives UTF-8 text the comparison rules of UTF-16 code units, along with trimming and case
 * folding. Decode is the base of it all: it steps over one character, or over one byte when no
 * valid sequence starts there, so every loop advances and ends. Utf16Units turns those steps into
 * code units for Less, while FoldCase re-encodes them in upper case for the ignore-case forms. The
 * views returned by Trim and FirstCharacter point into the caller's text and are valid only as
 * long as it is.
 */
#include "app/catalogue/OrdinalText.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace catalogue {
namespace {

// One step through UTF-8: a code point, or a byte that starts no valid sequence.
struct Step {
    char32_t codePoint = 0;
    size_t length = 1;
    bool valid = true;
};

Step Decode(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1, true};
    // A length of 0 marks a continuation byte (0x80 to 0xBF), which cannot start a character.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return {lead, 1, false};
    // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
    // and 4. The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) return {lead, 1, false};
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length, this holds the smallest code point that needs that many bytes. C0 80
    // decodes to 0, below 0x80, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool overlong = cp < kSmallest[length];
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) return {lead, 1, false};
    return {cp, length, true};
}

void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads a text as its UTF-16 code units; an invalid byte reads as one unit above 0xFFFF.
class Utf16Units {
public:
    explicit Utf16Units(std::string_view text) : text_(text) {}

    // False at the end; otherwise the next unit.
    bool Next(uint32_t& unit) {
        // The low half of a surrogate pair left by the previous call comes out before more text is
        // read. Zero can mean "none" because low halves start at 0xDC00.
        if (pendingLow_ != 0) {
            unit = pendingLow_;
            pendingLow_ = 0;
            return true;
        }
        if (at_ >= text_.size()) return false;
        Step step = Decode(text_, at_);
        at_ += step.length;
        if (!step.valid) {
            unit = 0x10000 + step.codePoint;
        } else if (step.codePoint >= 0x10000) {
            // U+1F600 leaves the offset 0xF600, which splits into the units 0xD83D and 0xDE00.
            char32_t offset = step.codePoint - 0x10000;
            unit = 0xD800 + (offset >> 10);
            pendingLow_ = 0xDC00 + (offset & 0x3FF);
        } else {
            unit = step.codePoint;
        }
        return true;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
    uint32_t pendingLow_ = 0;
};

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void OrdinalText::AppendUtf8(char32_t cp, std::string& out) { EncodeUtf8(cp, out); }

std::string OrdinalText::FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (IsAscii(text)) {
        for (char c : text) out += AsciiUpper(c);
        return out;
    }
    for (size_t at = 0; at < text.size();) {
        Step step = Decode(text, at);
        if (!step.valid || step.codePoint >= 0x10000) {
            // Invalid bytes stay; a character above U+FFFF is a surrogate pair, whose units have
            // no case.
            out.append(text.substr(at, step.length));
        } else {
            // An upper-case form beyond U+FFFF would not fit the single code unit being folded, so
            // the character is then kept unchanged.
            auto upper = static_cast<char32_t>(u_toupper(static_cast<UChar32>(step.codePoint)));
            EncodeUtf8(upper < 0x10000 ? upper : step.codePoint, out);
        }
        at += step.length;
    }
    return out;
}

bool OrdinalText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The shortcut needs both texts to be ASCII, since folding can cross that border: U+017F
    // upper-cases to "S", so it equals "s" although the byte lengths differ.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
        return true;
    }
    return FoldCase(a) == FoldCase(b);
}

bool OrdinalText::Less(std::string_view a, std::string_view b) {
    Utf16Units left(a), right(b);
    for (;;) {
        uint32_t l = 0, r = 0;
        bool hasLeft = left.Next(l);
        bool hasRight = right.Next(r);
        // When one text runs out first, the shorter one is the smaller; when both end together
        // they are equal and the answer is false, as a sort's ordering requires.
        if (!hasLeft || !hasRight) return !hasLeft && hasRight;
        if (l != r) return l < r;
    }
}

bool OrdinalText::LessIgnoreCase(std::string_view a, std::string_view b) {
    return Less(FoldCase(a), FoldCase(b));
}

std::string_view OrdinalText::Trim(std::string_view text) {
    // The text's size stands for "nothing found yet", since no character starts there. For " a "
    // begin becomes 1 and end 2; a text of white space alone keeps begin at its size and end at 0,
    // which gives an empty view.
    size_t begin = text.size();
    size_t end = 0;
    for (size_t at = 0; at < text.size();) {
        Step step = Decode(text, at);
        bool white = step.valid && u_isUWhiteSpace(static_cast<UChar32>(step.codePoint));
        if (!white) {
            if (begin == text.size()) begin = at;
            end = at + step.length;
        }
        at += step.length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

bool OrdinalText::IsNullOrWhiteSpace(std::string_view text) {
    return Trim(text).empty();
}

std::string_view OrdinalText::FirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    return text.substr(0, Decode(text, 0).length);
}

}  // namespace catalogue
