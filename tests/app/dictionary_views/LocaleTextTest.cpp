#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <string>

#include "app/dictionary/views/LocaleText.h"

namespace dictionary {
namespace {

// Sets the default locale for one test and puts the previous one back.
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

TEST(LocaleText, PrefixFollowsTheLocalesCollationAtCharacterBoundaries) {
    LocaleScope english("en_US");
    struct Case {
        const char* text;
        const char* prefix;
        bool starts;
    };
    const Case cases[] = {
        {"cat", "", true},
        {"cat", "ca", true},
        {"cat", "cat", true},
        {"cat", "cats", false},
        {"cat", " c", false},
        {"catch", "cat", true},
        {"don't", "don", true},
        // Canonical equivalents match: a precomposed e-acute and e followed by a combining acute.
        {"caf\u00e9 au lait", "cafe\u0301", true},
        {"cafe\u0301", "caf\u00e9", true},
        // A prefix may not stop inside a character.
        {"cafe\u0301", "cafe", false},
        // A soft hyphen is ignorable.
        {"ca\u00adt", "cat", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleText::StartsWith(c.text, c.prefix), c.starts)
            << "'" << c.text << "' starts with '" << c.prefix << "'";
}

TEST(LocaleText, LowerCasingUsesTheCurrentLocale) {
    {
        LocaleScope english("en_US");
        EXPECT_EQ(LocaleText::ToLower("Istanbul DON'T \u00c9t\u00e9"),
                  "istanbul don't \u00e9t\u00e9");
    }
    {
        // Turkish lower-cases a dotless capital I to a dotless small i.
        LocaleScope turkish("tr_TR");
        EXPECT_EQ(LocaleText::ToLower("Istanbul"), "\u0131stanbul");
        EXPECT_FALSE(LocaleText::StartsWith(LocaleText::ToLower("Istanbul"), "i"));
    }
}

}  // namespace
}  // namespace dictionary
