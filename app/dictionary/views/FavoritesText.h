#pragma once
// FavoritesText: the stored form of the saved signs under the preference key "FavoriteSigns":
// sign keys joined by single commas in the order they were saved, compared exactly (case
// matters). A key's own "," and "\" are stored with a backslash before them ("\," and "\\"), so
// every key reads back exactly; a backslash before anything else is the character itself, so the
// text of keys without commas reads as it always did. Removing the last favourite leaves an empty
// text, and a later save then gives a leading comma, so readers must tolerate empty parts. The
// card reads the parts raw (untrimmed, empty parts kept); the dictionary's saved view reads them
// cleaned (trimmed, empty ones dropped).
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

class FavoritesText {
public:
    FavoritesText() = delete;

    static constexpr const char* Key = "FavoriteSigns";

    // The key as it is stored: "," and "\" get a backslash before them.
    [[nodiscard]] static std::string Escape(std::string_view sign);
    // The keys between unescaped commas as stored: "" gives one empty part, ",a" gives "" and
    // "a", "a\,b" gives "a,b".
    [[nodiscard]] static std::vector<std::string> Split(std::string_view text);
    // True when some raw part equals the sign exactly.
    [[nodiscard]] static bool Contains(std::string_view text, std::string_view sign);
    // The text without the first raw part equal to the sign, the rest stored again joined by
    // ","; the same text when no part equals it.
    [[nodiscard]] static std::string Remove(std::string_view text, std::string_view sign);
    // The text with the sign appended after a comma, or the same text when a part already
    // equals it.
    [[nodiscard]] static std::string Add(std::string_view text, std::string_view sign);
    // The keys the saved view lists: each part trimmed of white space, empty ones dropped, in
    // stored order with duplicates kept.
    [[nodiscard]] static std::vector<std::string> Keys(std::string_view text);
};

}  // namespace dictionary
