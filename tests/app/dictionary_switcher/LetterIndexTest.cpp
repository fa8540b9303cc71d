/*
 * Runs word lists through the grouping behind the letter index and compares the groups, their
 * order and the order of the words in each.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/dictionary/switcher/LetterIndex.h"

namespace dictionary {
namespace {

using Groups = std::vector<std::pair<std::string, std::vector<std::string>>>;

TEST(LetterIndex, GroupsTrimmedWordsByTheirUpperCasedInitialInOrdinalOrder) {
    struct Case {
        const char* what;
        std::string list;
        Groups groups;
    };
    // Words keep the order of the list inside a group, so zebra stays ahead of Zoo. Letters beyond
    // ASCII are written as UTF-8 bytes. A literal is split after such an escape where the next
    // letter is a hex digit, as the c of "cole", which would otherwise be read as part of the
    // escape.
    const Case cases[] = {
        {"empty", "", {}},
        {"only breaks and blanks", "\r\n\n \t \r\n", {}},
        {"every kind of line break",
         "bear\r\napple\rcat\nant",
         {{"A", {"apple", "ant"}}, {"B", {"bear"}}, {"C", {"cat"}}}},
        {"white space trimmed, inner kept",
         "  thank you \n\tThanks\u00a0",
         {{"T", {"thank you", "Thanks"}}}},
        {"digits and capitals before small letters' groups",
         "zebra\n7 days\nZoo",
         {{"7", {"7 days"}}, {"Z", {"zebra", "Zoo"}}}},
        {"beyond ASCII after Z, by code unit",
         "\xc3\xa9"
         "cole\nyes\n\xc3\x89t\xc3\xa9\n\xce\xb1lpha",
         {{"Y", {"yes"}},
          {"\xc3\x89",
           {"\xc3\xa9"
            "cole",
            "\xc3\x89t\xc3\xa9"}},
          {"\xce\x91", {"\xce\xb1lpha"}}}},
        {"a sharp s stays one character",
         "\xc3\x9f"
         "e",
         {{"\xc3\x9f",
           {"\xc3\x9f"
            "e"}}}},
        {"a stray byte is its own initial",
         "\xff"
         "ab\nab",
         {{"A", {"ab"}},
          {"\xff",
           {"\xff"
            "ab"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied into plain pairs so that the whole result, order included, is compared at once.
        Groups got;
        for (const auto& [initial, words] : LetterIndex::Group(c.list))
            got.emplace_back(initial, words);
        EXPECT_EQ(got, c.groups);
    }
}

}  // namespace
}  // namespace dictionary
