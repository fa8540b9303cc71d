#include "app/dictionary/views/FavoritesText.h"

#include <algorithm>

#include "app/catalogue/OrdinalText.h"

namespace dictionary {

std::vector<std::string> FavoritesText::Split(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

bool FavoritesText::Contains(std::string_view text, std::string_view sign) {
    const std::vector<std::string> parts = Split(text);
    return std::find(parts.begin(), parts.end(), sign) != parts.end();
}

std::string FavoritesText::Remove(std::string_view text, std::string_view sign) {
    std::vector<std::string> parts = Split(text);
    if (auto found = std::find(parts.begin(), parts.end(), sign); found != parts.end())
        parts.erase(found);
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += ',';
        joined += parts[i];
    }
    return joined;
}

std::string FavoritesText::Add(std::string_view text, std::string_view sign) {
    if (Contains(text, sign)) return std::string(text);
    std::string joined(text);
    joined += ',';
    joined += sign;
    return joined;
}

std::vector<std::string> FavoritesText::Keys(std::string_view text) {
    std::vector<std::string> keys;
    if (catalogue::OrdinalText::IsNullOrWhiteSpace(text)) return keys;
    for (const std::string& part : Split(text)) {
        std::string_view key = catalogue::OrdinalText::Trim(part);
        if (!key.empty()) keys.emplace_back(key);
    }
    return keys;
}

}  // namespace dictionary
