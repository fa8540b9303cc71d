#include <gtest/gtest.h>

#include "app/catalogue/OrdinalText.h"

using catalogue::OrdinalText;

TEST(OrdinalText, EqualsIgnoreCaseUpperCasesEachCodeUnitInvariantly) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Cat", "cAT", true},
        {"cat", "cats", false},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", true},  // été, ÉTÉ
        {"stra\xC3\x9F"
         "e",
         "STRASSE", false},                               // no expansion: ß is one unit
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80", false},  // surrogate pairs keep their case
        {"a\xFF", "A\xFF", true},                         // a stray byte stays itself
        {"a\xFF", "A\xFE", false},
    };
    for (const Case& c : cases) EXPECT_EQ(OrdinalText::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a;
}

TEST(OrdinalText, OrdersByUtf16CodeUnits) {
    EXPECT_TRUE(OrdinalText::Less("Zebra", "apple"));
    EXPECT_FALSE(OrdinalText::LessIgnoreCase("Zebra", "apple"));
    EXPECT_TRUE(OrdinalText::LessIgnoreCase("apple", "Zebra"));
    EXPECT_TRUE(OrdinalText::Less("ab", "abc"));
    EXPECT_FALSE(OrdinalText::Less("ab", "ab"));
    // U+1F600 (a surrogate pair from D83D) comes before U+FFFD, unlike in byte order.
    EXPECT_TRUE(OrdinalText::Less("\xF0\x9F\x98\x80", "\xEF\xBF\xBD"));
}

TEST(OrdinalText, TrimAndFirstCharacterReadWholeCharacters) {
    EXPECT_EQ(OrdinalText::Trim("\xC2\xA0 x y\t\n"), "x y");  // no-break space is white space
    EXPECT_EQ(OrdinalText::Trim(" \t "), "");
    EXPECT_TRUE(OrdinalText::IsNullOrWhiteSpace(""));
    EXPECT_FALSE(OrdinalText::IsNullOrWhiteSpace(" a"));
    EXPECT_EQ(OrdinalText::FirstCharacter("\xC3\xA9t\xC3\xA9"), "\xC3\xA9");
    EXPECT_EQ(OrdinalText::FirstCharacter("\xFF"
                                          "a"),
              "\xFF");
    EXPECT_EQ(OrdinalText::FirstCharacter(""), "");
}
