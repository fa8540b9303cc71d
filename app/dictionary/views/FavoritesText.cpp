/*
 * Converts between the single stored text and its list of keys. Split undoes what Escape does, and
 * the other methods rest on that pair: Remove splits the text and writes all the remaining parts
 * anew, while Add leaves the existing text untouched and appends one escaped key.
 */
#include "app/dictionary/views/FavoritesText.h"

#include <algorithm>

#include "app/catalogue/OrdinalText.h"

namespace dictionary {
namespace {

constexpr char Separator = ',';
constexpr char EscapeMark = '\\';

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += Separator;
        joined += FavoritesText::Escape(parts[i]);
    }
    return joined;
}

}  // namespace

std::string FavoritesText::Escape(std::string_view sign) {
    std::string stored;
    stored.reserve(sign.size());
    for (char c : sign) {
        // Working byte by byte is sound for UTF-8, since neither mark can occur inside a
        // multi-byte character.
        if (c == Separator || c == EscapeMark) stored += EscapeMark;
        stored += c;
    }
    return stored;
}

std::vector<std::string> FavoritesText::Split(std::string_view text) {
    // Starting with one empty part keeps back() valid from the first character on.
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // For "a\,b,c" the backslash sees the comma after it, adds that comma to the part and
        // skips it, which gives "a,b" and "c". A backslash at the very end has nothing after it
        // and is kept.
        if (c == EscapeMark && i + 1 < text.size() &&
            (text[i + 1] == Separator || text[i + 1] == EscapeMark)) {
            parts.back() += text[++i];
        } else if (c == Separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

bool FavoritesText::Contains(std::string_view text, std::string_view sign) {
    const std::vector<std::string> parts = Split(text);
    return std::find(parts.begin(), parts.end(), sign) != parts.end();
}

std::string FavoritesText::Remove(std::string_view text, std::string_view sign) {
    std::vector<std::string> parts = Split(text);
    const auto found = std::find(parts.begin(), parts.end(), sign);
    if (found == parts.end()) return std::string(text);
    // Only one occurrence goes, so a duplicate further on still counts as saved.
    parts.erase(found);
    return Join(parts);
}

std::string FavoritesText::Add(std::string_view text, std::string_view sign) {
    if (Contains(text, sign)) return std::string(text);
    std::string joined(text);
    joined += Separator;
    joined += Escape(sign);
    return joined;
}

std::vector<std::string> FavoritesText::Keys(std::string_view text) {
    std::vector<std::string> keys;
    if (catalogue::OrdinalText::IsNullOrWhiteSpace(text)) return keys;
    for (const std::string& part : Split(text)) {
        // For example, " a , ,b" gives "a" and "b".
        std::string_view key = catalogue::OrdinalText::Trim(part);
        if (!key.empty()) keys.emplace_back(key);
    }
    return keys;
}

}  // namespace dictionary
