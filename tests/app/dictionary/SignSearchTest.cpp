// The kept folds of SignSearch against folding afresh on every test (LocaleText, what the search
// did before): the shipped sign keys and keys with accents, case and spacing, against queries of
// the same kinds, in locales whose rules differ, switching locale between rounds so that a fold
// kept from another locale would show.
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/SignSearch.h"
#include "app/dictionary/views/LocaleText.h"

namespace dictionary {
namespace {

// Sets the default locale for one scope and puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) : previous_(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    ~LocaleScope() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(previous_, status);
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    icu::Locale previous_;
};

bool FoldedAfresh(const std::string& key, const std::string& query) {
    return LocaleText::StartsWith(LocaleText::ToLower(key), LocaleText::ToLower(query));
}

const std::vector<std::string> kExtraKeys = {
    "caf\u00e9",   // precomposed e-acute
    "cafe\u0301",  // e and a combining acute
    "Caf\u00c9 au lait",
    "ca\u00adt",  // with an ignorable soft hyphen
    "Istanbul",   // dotted and dotless i differ in Turkish
    "\u0130zmir",
    "\u0131\u015f\u0131k",
    "Stra\u00dfe",  // sharp s
    "\u00c5ngstr\u00f6m",
    "\uFB01sh",  // the fi ligature
    "thank you",
    " padded ",
    "DON'T",
    "",
    "\xff\xfe",  // invalid UTF-8
    "\xF0\x9F\x98\x80 grin",
};

const std::vector<std::string> kQueries = {
    "",
    "c",
    "C",
    "ca",
    "CA",
    "cat",
    "cats",
    "caf",
    "cafe",
    "caf\u00e9",
    "CAF\u00c9",
    "cafe\u0301",
    "caf\u00e9 ",
    "e",
    "i",
    "I",
    "\u0131",
    "\u0130",
    "is",
    "\u0131s",
    "\u0130z",
    "stra",
    "strass",
    "stra\u00df",
    "\u00e5",
    "a",
    "fi",
    "\uFB01",
    " ",
    " c",
    "c ",
    "\t",
    "thank",
    "thank ",
    "thank y",
    "don",
    "don'",
    "\xff",
    "\xEF\xBF\xBD",
    "\xF0\x9F\x98\x80",
    "zzz",
    "\u00ad",
};

TEST(SignSearch, MatchesWhatFoldingEachTimeGivesOverTheShippedSignsInSeveralLocales) {
    std::vector<std::string> keys = kExtraKeys;
    for (const auto& [initial, words] : catalogue::PatcherUtility::WordsByInitial())
        keys.insert(keys.end(), words.begin(), words.end());
    ASSERT_GE(keys.size(), kExtraKeys.size() + 520) << "the shipped manifest was not read";

    // English twice, around the others, so that folds kept from Turkish would be seen again.
    for (const char* locale : {"en_US", "tr_TR", "de_DE", "sv_SE", "en_US"}) {
        LocaleScope scope(locale);
        // Query by query, as keystrokes run, and each query twice, the second from the cache.
        for (const std::string& query : kQueries) {
            for (int round = 0; round < 2; ++round) {
                for (const std::string& key : keys) {
                    ASSERT_EQ(SignSearch::KeyStartsWith(key, query), FoldedAfresh(key, query))
                        << locale << ": '" << key << "' starts with '" << query << "'";
                }
            }
        }
    }
}

TEST(SignSearch, FollowsTheLocaleInTheMiddleOfASearch) {
    // The same key and query give different answers in English and Turkish; the kept folds of
    // one locale must not answer for the other.
    {
        LocaleScope english("en_US");
        EXPECT_TRUE(SignSearch::KeyStartsWith("Istanbul", "i"));
        EXPECT_TRUE(SignSearch::KeyStartsWith("caf\u00e9 au lait", "CAFE\u0301"));
        EXPECT_FALSE(SignSearch::KeyStartsWith("cafe\u0301", "cafe"));  // inside a character
    }
    {
        LocaleScope turkish("tr_TR");
        EXPECT_FALSE(SignSearch::KeyStartsWith("Istanbul", "i"));
        EXPECT_TRUE(SignSearch::KeyStartsWith("Istanbul", "I"));
    }
    LocaleScope english("en_US");
    EXPECT_TRUE(SignSearch::KeyStartsWith("Istanbul", "i"));
}

TEST(SignSearch, AnswersForEachKeyWhateverOrderTheKeysComeIn) {
    // Keystrokes usually test the same keys in the same order; other orders, repeats and more
    // distinct keys than are kept must still be answered for the key asked about.
    LocaleScope english("en_US");
    std::vector<std::string> keys = kExtraKeys;
    for (const auto& [initial, words] : catalogue::PatcherUtility::WordsByInitial())
        keys.insert(keys.end(), words.begin(), words.end());
    std::vector<std::string> reversed(keys.rbegin(), keys.rend());
    std::vector<std::string> shuffled = keys;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::vector<std::string> repeated;
    for (const std::string& key : keys) repeated.insert(repeated.end(), {key, key, keys[0]});
    std::vector<std::string> many;
    for (int i = 0; i < 5000; ++i) many.push_back((i % 3 ? "cat " : "dog ") + std::to_string(i));
    for (const auto* order : {&keys, &reversed, &keys, &shuffled, &repeated, &many, &many, &keys})
        for (const char* query : {"c", "ca", "d", "cat 1"})
            for (const std::string& key : *order)
                ASSERT_EQ(SignSearch::KeyStartsWith(key, query), FoldedAfresh(key, query))
                    << "'" << key << "' starts with '" << query << "'";
}

}  // namespace
}  // namespace dictionary
