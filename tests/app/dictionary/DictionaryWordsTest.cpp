/*
 * Pins the built-in dictionary tables: categories with their words in table order, and an index of
 * the same words by initial. The tests copy names and counts into vectors, so the sequence is
 * compared as well as the numbers. The totals tie the two tables together: the categories hold 532
 * entries, of which twelve words appear twice, leaving the 520 distinct words that the initials
 * share out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/catalogue/OrdinalText.h"
#include "app/dictionary/DictionaryWords.h"

using dictionary::DictionaryWords;

TEST(DictionaryWords, CategoriesHoldTheTableInOrder) {
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"Sounds", 2},
        {"Animals", 42},
        {"Vehicles", 13},
        {"Toys", 18},
        {"Food and Drink", 30},
        {"Clothing", 25},
        {"Body Parts", 22},
        {"Household Items", 20},
        {"Furniture and Rooms", 33},
        {"Outside Things", 31},
        {"Places to Go", 9},
        {"People", 27},
        {"Games and Routines", 20},
        {"Action Words", 101},
        {"Descriptive Words", 63},
        {"Timing", 12},
        {"Pronouns", 2},
        {"Question Words", 7},
        {"Prepositions and Locations", 13},
        {"Quantifiers and Articles", 17},
        {"Helping Verbs", 19},
        {"Connecting Words", 6},
    };
    const auto& categories = DictionaryWords::Categories();
    std::vector<std::pair<std::string, size_t>> actual;
    // Comparing the size of a set of the words with the size of the list exposes a duplicate
    // within one category; a word may still recur in another category.
    for (const auto& [name, words] : categories) {
        actual.emplace_back(name, words.size());
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size())
            << "a word twice in " << name;
    }
    EXPECT_EQ(actual, expected);
    // The first, last and tenth words spot-check the order inside a category, and the lookup of
    // "sounds" shows that category names are matched with case.
    EXPECT_EQ(categories.Find("Sounds")->front(), "baabaa");
    EXPECT_EQ(categories.Find("Connecting Words")->back(), "then");
    EXPECT_EQ(categories.Find("Helping Verbs")->at(9), "don't");
    EXPECT_EQ(categories.Find("sounds"), nullptr);
}

TEST(DictionaryWords, TwelveWordsStandInTwoCategories) {
    std::map<std::string, std::vector<std::string>> homes;
    // Categories are visited in table order, so each word's list of homes is in that order too:
    // "drink" gets Food and Drink before Action Words.
    for (const auto& [name, words] : DictionaryWords::Categories())
        for (const std::string& word : words) homes[word].push_back(name);
    std::map<std::string, std::vector<std::string>> shared;
    for (auto& [word, names] : homes)
        if (names.size() > 1) shared[word] = names;

    const std::map<std::string, std::vector<std::string>> expected = {
        {"can", {"Household Items", "Helping Verbs"}},
        {"chicken", {"Animals", "Food and Drink"}},
        {"fish", {"Animals", "Food and Drink"}},
        {"clean", {"Action Words", "Descriptive Words"}},
        {"dry", {"Action Words", "Descriptive Words"}},
        {"drink", {"Food and Drink", "Action Words"}},
        {"orange", {"Food and Drink", "Descriptive Words"}},
        {"slide", {"Outside Things", "Action Words"}},
        {"swing", {"Outside Things", "Action Words"}},
        {"watch", {"Household Items", "Action Words"}},
        {"water", {"Food and Drink", "Outside Things"}},
        {"work", {"Places to Go", "Action Words"}},
    };
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(homes.size(), 520u);
}

TEST(DictionaryWords, WordsByInitialListsEachWordOnceUnderItsUpperCaseInitial) {
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"A", 22}, {"B", 57}, {"C", 38}, {"D", 29}, {"E", 7},  {"F", 24}, {"G", 25},
        {"H", 30}, {"I", 4},  {"J", 6},  {"K", 6},  {"L", 20}, {"M", 16}, {"N", 16},
        {"O", 12}, {"P", 43}, {"Q", 1},  {"R", 13}, {"S", 68}, {"T", 40}, {"U", 3},
        {"V", 3},  {"W", 28}, {"Y", 7},  {"Z", 2},
    };
    const auto& byInitial = DictionaryWords::WordsByInitial();
    std::vector<std::pair<std::string, size_t>> actual;
    for (const auto& [initial, words] : byInitial) {
        actual.emplace_back(initial, words.size());
        // Words are sorted without regard to case, so a capitalised word stands among the others
        // instead of ahead of them.
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end(),
                                   catalogue::OrdinalText::LessOrdinalIgnoreCase{}))
            << initial;
    }
    EXPECT_EQ(actual, expected);

    const auto& d = *byInitial.Find("D");
    // "drink" stands in two categories, yet must be listed once here.
    EXPECT_EQ(std::count(d.begin(), d.end(), "drink"), 1);
    EXPECT_EQ(std::count(d.begin(), d.end(), "don't"), 1);
    // No word starts with X, so the letter has no entry at all rather than an empty one.
    EXPECT_FALSE(byInitial.Contains("X"));
    EXPECT_EQ(byInitial.Find("Z")->front(), "zebra");
}
