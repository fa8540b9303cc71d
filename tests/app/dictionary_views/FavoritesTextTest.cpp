/*
 * Checks the text form of a favourites list: parts joined by commas, with a backslash in front of
 * each comma or backslash that belongs to a key. The first tests read such text, raw through Split
 * and tidied through Keys; the next changes it through Add and Remove. The last two cover
 * escaping, where text written by Add must read back as the same keys. FavoritesText is called
 * with plain strings, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dictionary/views/FavoritesText.h"

namespace dictionary {
namespace {

using Keys = std::vector<std::string>;

TEST(FavoritesText, SplitKeepsEveryPartRaw) {
    // Empty text counts as one empty part, not as no parts; Add on an empty list depends on this.
    EXPECT_EQ(FavoritesText::Split(""), Keys{""});
    EXPECT_EQ(FavoritesText::Split(",dog"), (Keys{"", "dog"}));
    EXPECT_EQ(FavoritesText::Split(" cat,,dog "), (Keys{" cat", "", "dog "}));
}

TEST(FavoritesText, KeysAreTrimmedWithEmptyPartsDroppedAndDuplicatesKept) {
    struct Case {
        const char* text;
        Keys keys;
    };
    // The fourth text splits into " ", "cat", " dog ", "" and "cat"; the first and fourth are
    // empty once trimmed, so three keys remain. Spaces inside a key, as in "thank you", stay.
    const Case cases[] = {
        {"", {}},          {"  \t ", {}},
        {",", {}},         {" ,cat, dog ,,cat", {"cat", "dog", "cat"}},
        {",dog", {"dog"}}, {"thank you,Cat", {"thank you", "Cat"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FavoritesText::Keys(c.text), c.keys) << c.text;
}

TEST(FavoritesText, AddAndRemoveCompareWholePartsExactly) {
    struct Case {
        const char* text;
        const char* sign;
        const char* added;
        const char* removed;
    };
    // Adding "dog" to "" gives ",dog" because the empty text already holds one empty part. For the
    // same reason the empty sign in the last row matches the middle part of "a,,b".
    const Case cases[] = {
        {"catch", "cat", "catch,cat", "catch"},
        {"", "dog", ",dog", ""},
        {"Cat", "cat", "Cat,cat", "Cat"},
        {"cat", "cat", "cat", ""},
        // Only the first equal part goes; raw parts keep their spaces and empty neighbours.
        {"dog,cat,dog", "dog", "dog,cat,dog", "cat,dog"},
        {" cat,cat,", "cat", " cat,cat,", " cat,"},
        {"a,,b", "", "a,,b", "a,b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FavoritesText::Add(c.text, c.sign), c.added) << c.text << " + " << c.sign;
        EXPECT_EQ(FavoritesText::Remove(c.text, c.sign), c.removed) << c.text << " - " << c.sign;
        // Add leaves the text unchanged exactly when the sign is already a part, so the expected
        // answer comes from the added column.
        EXPECT_EQ(FavoritesText::Contains(c.text, c.sign), c.added == std::string(c.text))
            << c.text << " ? " << c.sign;
    }
}

TEST(FavoritesText, KeysWithACommaOrABackslashReadBackExactly) {
    struct Case {
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {"salt, pepper", "salt\\, pepper"},
        {",", "\\,"},
        {"a\\b", "a\\\\b"},
        {"end\\", "end\\\\"},
        {"\\,", "\\\\\\,"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(FavoritesText::Escape(c.key), c.stored);
        // Saved beside other keys, the key is one part, found, kept once and removable.
        const std::string text = FavoritesText::Add(FavoritesText::Add("cat", c.key), "dog");
        EXPECT_EQ(text, std::string("cat,") + c.stored + ",dog");
        EXPECT_EQ(FavoritesText::Split(text), (Keys{"cat", c.key, "dog"}));
        EXPECT_TRUE(FavoritesText::Contains(text, c.key));
        EXPECT_EQ(FavoritesText::Add(text, c.key), text);
        EXPECT_EQ(FavoritesText::Remove(text, c.key), "cat,dog");
        // The survivor must stay escaped when its neighbour goes, or its comma would split it on
        // the next read.
        EXPECT_EQ(FavoritesText::Remove(text, "cat"), std::string(c.stored) + ",dog");
    }
    // The halves of a key with a comma are no favourites of their own.
    const std::string salted = FavoritesText::Add("", "salt,pepper");
    EXPECT_FALSE(FavoritesText::Contains(salted, "salt"));
    EXPECT_FALSE(FavoritesText::Contains(salted, "pepper"));
    EXPECT_EQ(FavoritesText::Keys(salted), Keys{"salt,pepper"});
}

TEST(FavoritesText, ABackslashBeforeAnythingElseIsItself) {
    // Neither backslash here stands before a comma or a backslash, so both are literal and the
    // comma between the parts still separates.
    EXPECT_EQ(FavoritesText::Split("a\\b,c\\"), (Keys{"a\\b", "c\\"}));
    // Removing a neighbour stores the survivor in the escaped form, which reads the same.
    const std::string kept = FavoritesText::Remove("a\\b,c", "c");
    EXPECT_EQ(kept, "a\\\\b");
    EXPECT_EQ(FavoritesText::Split(kept), Keys{"a\\b"});
}

}  // namespace
}  // namespace dictionary
