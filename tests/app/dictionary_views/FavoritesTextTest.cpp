#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dictionary/views/FavoritesText.h"

namespace dictionary {
namespace {

using Keys = std::vector<std::string>;

TEST(FavoritesText, SplitKeepsEveryPartRaw) {
    EXPECT_EQ(FavoritesText::Split(""), Keys{""});
    EXPECT_EQ(FavoritesText::Split(",dog"), (Keys{"", "dog"}));
    EXPECT_EQ(FavoritesText::Split(" cat,,dog "), (Keys{" cat", "", "dog "}));
}

TEST(FavoritesText, KeysAreTrimmedWithEmptyPartsDroppedAndDuplicatesKept) {
    struct Case {
        const char* text;
        Keys keys;
    };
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
        EXPECT_EQ(FavoritesText::Contains(c.text, c.sign), c.added == std::string(c.text))
            << c.text << " ? " << c.sign;
    }
}

}  // namespace
}  // namespace dictionary
