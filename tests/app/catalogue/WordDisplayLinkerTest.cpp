/*
 * Checks the table that turns a compact word key into the text shown for it, by its size, a few
 * known entries and the form of its keys.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/catalogue/WordDisplayLinker.h"

using catalogue::WordDisplayLinker;

TEST(WordDisplayLinker, MapsCompactKeysToTheirDisplayText) {
    const auto& table = WordDisplayLinker::DisplayOverrides();
    EXPECT_EQ(table.size(), 561u);
    EXPECT_EQ(table.at("dont"), "don't");
    EXPECT_EQ(table.at("hesheit"), "he, she, it");
    EXPECT_EQ(table.at("thankyou"), "thank you");
    EXPECT_EQ(table.at("a"), "a");
    EXPECT_EQ(table.at("zipper"), "zipper");
    EXPECT_FALSE(table.contains("thank you"));
    EXPECT_FALSE(table.contains("Dont"));

    // Counts the entries whose text differs from the key: "dont" counts, while "zipper" maps to
    // itself and doesn't.
    size_t changed = 0;
    for (const auto& [key, text] : table) {
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) {
            return c >= 'a' && c <= 'z';
        })) << key;
        if (key != text) ++changed;
    }
    EXPECT_EQ(changed, 31u);
}
