/*
 * Answers the search's text questions through ICU, reading the default locale on each call so that
 * a change of language takes effect at once. The collator and the break iterator are costly to
 * make, so each is kept in a function's static storage beside the name of the locale it was made
 * for.
 */
#include "app/dictionary/views/LocaleText.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace dictionary {
namespace {

// The collator of the current default locale, made again only when the default changes; null
// when ICU cannot make one (the prefix test then compares code units).
icu::Collator* CurrentCollator() {
    static std::string localeName;
    static std::unique_ptr<icu::Collator> collator;
    const icu::Locale& locale = icu::Locale::getDefault();
    if (!collator || localeName != locale.getName()) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(locale, status));
        // A failed attempt leaves the pointer null, so the next call tries again even though the
        // locale name has been recorded.
        if (U_FAILURE(status)) collator.reset();
        localeName = locale.getName();
    }
    return collator.get();
}

std::unique_ptr<icu::BreakIterator> CharacterBreaks() {
    static std::string localeName;
    static std::unique_ptr<icu::BreakIterator> prototype;
    const icu::Locale& locale = icu::Locale::getDefault();
    if (!prototype || localeName != locale.getName()) {
        UErrorCode status = U_ZERO_ERROR;
        prototype.reset(icu::BreakIterator::createCharacterInstance(locale, status));
        if (U_FAILURE(status)) prototype.reset();
        localeName = locale.getName();
    }
    // setText changes an iterator's state, so each caller gets and owns a clone while the kept
    // prototype stays unbound to any text.
    return prototype ? std::unique_ptr<icu::BreakIterator>(prototype->clone()) : nullptr;
}

}  // namespace

std::string LocaleText::ToLower(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale::getDefault());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

bool LocaleText::StartsWith(std::string_view text, std::string_view prefix) {
    // The loop below begins at the first boundary after the start and would never test an empty
    // run.
    if (prefix.empty()) return true;
    const icu::UnicodeString whole = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::UnicodeString wanted = icu::UnicodeString::fromUTF8(
        icu::StringPiece(prefix.data(), static_cast<int32_t>(prefix.size())));
    icu::Collator* collator = CurrentCollator();
    std::unique_ptr<icu::BreakIterator> breaks = CharacterBreaks();
    if (!collator || !breaks) return whole.startsWith(wanted);
    breaks->setText(whole);
    // The matching run may differ in length from the prefix, so each boundary is tried instead of
    // cutting at the prefix's length. A prefix of one precomposed "é" has to match a text that
    // starts with "e" and a combining accent, two code units long. An empty text has no boundary
    // to try and gives false.
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next()) {
        UErrorCode status = U_ZERO_ERROR;
        // tempSubString refers to the characters of `whole` without copying them, which is fine
        // for the length of this comparison.
        if (collator->compare(whole.tempSubString(0, end), wanted, status) == UCOL_EQUAL &&
            U_SUCCESS(status))
            return true;
    }
    return false;
}

}  // namespace dictionary
