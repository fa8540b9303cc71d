/*
 * Follows the sign catalogue from splitting a CSV line, through loading a manifest, to lookups by
 * sign, class, category and initial. The catalogue is static state shared by the whole process, so
 * tests that load it first create a CatalogueFolder, which unloads it and points the resources at
 * an empty temporary folder. The manifest is put there next, and the first lookup or an explicit
 * Load reads it. Log captures check what is reported and how often, since most failures show as a
 * warning and an empty answer.
 */
#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "tests/app/catalogue/CatalogueFolder.h"

using catalogue::InvalidOperationError;
using catalogue::PatcherUtility;
using engine::LogCapture;
using engine::LogLevel;
using Fields = std::vector<std::string>;

namespace {

std::vector<std::string> Keys(const catalogue::OrderedGroups& groups) {
    return groups.Keys();
}

}  // namespace

// A quote switches quoting on or off anywhere in a field, and a doubled quote inside quotes gives
// one quote character. So a""b outside quotes opens and closes at once and yields ab, while "a""
// yields a" because its quoting never ends. An unterminated field runs to the end of the line,
// commas included, and an empty line still gives one empty field.
TEST(PatcherUtility, ParseCsvSplitsFieldsByTheQuoteRules) {
    struct Case {
        const char* line;
        Fields fields;
    };
    const Case cases[] = {
        {"", {""}},
        {"a,b", {"a", "b"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {" a , b ", {" a ", " b "}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"ab\"c,d\"ef,g", {"abc,def", "g"}},
        {"a\"\"b", {"ab"}},
        {"\"\"", {""}},
        {"\"a\"\"", {"a\""}},
        {"x,\"open,1,2", {"x", "open,1,2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PatcherUtility::ParseCsv(c.line), c.fields) << c.line;
}

// The rest of each word is lowered as well, so "DON'T" becomes "Don't". Only spaces start a new
// word, which leaves the s of "t-shirt" small.
TEST(PatcherUtility, CapitalizeUpperCasesEachSpaceSeparatedWord) {
    struct Case {
        const char* sign;
        const char* display;
    };
    const Case cases[] = {
        {"thank you", "Thank You"}, {"DON'T", "Don't"}, {"t-shirt", "T-shirt"},
        {"1 apple", "1 Apple"},     {"ÉCOLE", "École"}, {"", ""},
        {"a  b", "A  B"},  // an empty word stays empty instead of failing the load
    };
    for (const Case& c : cases) EXPECT_EQ(PatcherUtility::Capitalize(c.sign), c.display) << c.sign;
}

// In Turkish a small i becomes a dotted capital İ, so the same input gives another display name.
TEST(PatcherUtility, CapitalizeFollowsTheCurrentLocale) {
    std::string previous = uloc_getDefault();
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault("tr_TR", &status);
    std::string turkish = PatcherUtility::Capitalize("istanbul IRMAK");
    // The ICU default locale belongs to the whole process. It is restored before the checks, so
    // the last one sees the earlier locale again and later tests are not affected.
    uloc_setDefault(previous.c_str(), &status);
    EXPECT_EQ(turkish, "\u0130stanbul Irmak");
    EXPECT_EQ(PatcherUtility::Capitalize("istanbul IRMAK"), "Istanbul Irmak");
}

TEST(PatcherUtility, LoadReadsTheRowsOfTheManifest) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    LogCapture log;
    PatcherUtility::Load("zanth");

    // The two empty first lines are skipped, the header ignored; rows of fewer than six fields
    // (five fields, an unterminated quote, a line of spaces) are not counted.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Patcher] loaded 12 sign records"));
    // The summary is the only line logged: rows with too few fields are passed over without a
    // warning of their own.
    EXPECT_EQ(log.Count("[Patcher]"), 1);

    auto owl = PatcherUtility::GetRecord("owl");
    ASSERT_NE(owl, nullptr);
    // The quoted comma stays inside the class, and the dataset name given to Load is put in front
    // with a colon.
    EXPECT_EQ(owl->recognizerClass, "zanth:night, bird");
    EXPECT_FLOAT_EQ(owl->refScore, 0.7f);
    EXPECT_FLOAT_EQ(owl->testScore, 0.6f);
    EXPECT_EQ(owl->originalReferencePath, "owl.final.mp4");
    EXPECT_EQ(owl->originalTestPath, "tests/owl.mp4");
    EXPECT_EQ(owl->dictionaryCategory, "Birds");

    EXPECT_EQ(PatcherUtility::GetRecognizerClass("quote"), "zanth:say \"hi\"");
    EXPECT_EQ(PatcherUtility::GetRecognizerClass("mixed"), "zanth:abc,def");
    EXPECT_EQ(PatcherUtility::GetCategory("mixed"), "animals");  // fields after the seventh
    EXPECT_EQ(PatcherUtility::GetCategory("six"), "Miscellaneous");
    EXPECT_EQ(PatcherUtility::GetCategory("seven"), "Miscellaneous");  // trailing comma
    EXPECT_EQ(PatcherUtility::GetCategory("dog"), "Animals");          // row ended by two CRs
    EXPECT_EQ(PatcherUtility::GetSignDisplayName("DON'T"), "Don't");

    auto thanks = PatcherUtility::GetRecord("thank you");
    ASSERT_NE(thanks, nullptr);
    EXPECT_EQ(thanks->displaySign, "Thank You");
    // A score that is not a number loads as 0 and does not reject the row.
    EXPECT_EQ(thanks->refScore, 0.0f);   // "n/a"
    EXPECT_EQ(thanks->testScore, 0.0f);  // empty

    for (const char* skipped : {"five", "broken"})
        EXPECT_EQ(PatcherUtility::GetRecord(skipped), nullptr) << skipped;
}

// The replacement takes over the whole record, including the spelling of the key, so asking for
// "CAT" answers the sign "cat" with the later row's test path.
TEST(PatcherUtility, ALaterRowOfTheSameKeyIgnoringCaseReplacesTheEarlierInItsPlace) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    auto first = PatcherUtility::GetRecord("CAT");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sign, "cat");
    EXPECT_EQ(first->recognizerClass, "zanth:cat");
    EXPECT_EQ(first->originalTestPath, "tests/cat2.mp4");
    // "Cat" came first, so "cat" keeps the first place in the map's order, ahead of "dog".
    auto animals = PatcherUtility::GetSignsInCategory("animals");
    // "dog" is absent because its category is written "Animals", and category names compare
    // exactly, unlike sign keys.
    EXPECT_EQ(*animals, (Fields{"cat", "kitty", "mixed"}));
}

TEST(PatcherUtility, LookupsIgnoreCaseAndMissesWarn) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    EXPECT_EQ(PatcherUtility::GetSignDisplayName("T-SHIRT"), "T-shirt");
    EXPECT_EQ(PatcherUtility::GetRecognizerClass("Owl"), "zanth:night, bird");

    LogCapture log;
    EXPECT_EQ(PatcherUtility::GetRecord("zebra"), nullptr);
    EXPECT_EQ(PatcherUtility::GetSignDisplayName(""), std::nullopt);
    EXPECT_EQ(PatcherUtility::GetRecognizerClass("Zebra"), std::nullopt);
    EXPECT_EQ(PatcherUtility::GetCategory("zebra"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Patcher] no record for sign 'zebra'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Patcher] no record for sign ''"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Patcher] no record for sign 'Zebra'"));
    // Each of the four failed lookups above warns, including the one for the empty sign; misses
    // are not merged.
    EXPECT_EQ(log.Count("[Patcher] no record for sign"), 4);
}

TEST(PatcherUtility, LabelsJoinTheDatasetAndTheClass) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    EXPECT_EQ(PatcherUtility::GetRecognizerClass("dog"), "zanth:canine");  // default dataset
    // Loading again replaces the records under a new dataset name. An empty name leaves out the
    // colon too, so the label is "canine" and not ":canine".
    PatcherUtility::Load("");
    EXPECT_EQ(PatcherUtility::GetRecognizerClass("dog"), "canine");
    PatcherUtility::Load("other");
    EXPECT_EQ(PatcherUtility::GetRecognizerClass("dog"), "other:canine");
}

TEST(PatcherUtility, SequenceLookupsRunWhenRead) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    Fields signs = {"dog", "nothing", "owl"};
    LogCapture log;
    auto labels = PatcherUtility::GetRecognizerClass(signs);
    auto names = PatcherUtility::GetSignDisplayName(signs);
    // Neither sequence has looked anything up yet; a miss would already have warned about
    // 'nothing'.
    EXPECT_FALSE(log.Contains("no record"));

    // Filling the vector reads the elements and so runs the lookups. A missing sign keeps its
    // place as nullopt, so the answers stay aligned with the signs.
    std::vector<std::optional<std::string>> read(labels.begin(), labels.end());
    EXPECT_EQ(read, (std::vector<std::optional<std::string>>{"zanth:canine", std::nullopt,
                                                             "zanth:night, bird"}));
    EXPECT_EQ(log.Count("[Patcher] no record for sign 'nothing'"), 1);
    // Only the first element is read here, so 'nothing' is not looked up a second time.
    EXPECT_EQ(*names.begin(), "Dog");
}

TEST(PatcherUtility, GetSignForClassFindsTheOneLevelSignOfALabel) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    struct Case {
        Fields levelSigns;
        std::optional<std::string> label;
        std::optional<std::string> sign;
    };
    const Case cases[] = {
        {{"cat", "dog"}, "zanth:canine", "dog"},
        {{"cat", "dog"}, "ZANTH:CANINE", "dog"},  // the label in another case
        {{"cat", "CAT"}, "zanth:cat", "cat"},     // one sign written twice
        {{"CAT", "cat"}, "zanth:cat", "CAT"},     // as the level writes it, first kept
        {{"", "owl"}, "zanth:night, bird", "owl"},
        {{"unknown", "owl"}, "zanth:night, bird", "owl"},
    };
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(PatcherUtility::GetSignForClass(c.levelSigns, c.label), c.sign)
            << c.label.value_or("(none)");
    // Empty level signs are passed over; a sign without record warns and matches nothing.
    EXPECT_EQ(log.Count("[Patcher] no record for sign ''"), 0);
    // One capture spans all the cases, so a count of one means that the lookup for the single
    // unknown sign warned once.
    EXPECT_EQ(log.Count("[Patcher] no record for sign 'unknown'"), 1);
}

TEST(PatcherUtility, GetSignForClassWithoutAMatchAnswersNothing) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    Fields level = {"cat", "dog"};
    LogCapture log;
    // No label and an empty label both mean that nothing was recognised, and are answered without
    // a log line. A label that matches no sign of the level warns, even when the level has no
    // signs.
    EXPECT_EQ(PatcherUtility::GetSignForClass(level, std::nullopt), std::nullopt);
    EXPECT_EQ(PatcherUtility::GetSignForClass(level, ""), std::nullopt);
    EXPECT_FALSE(log.Contains("[Patcher]"));
    EXPECT_EQ(PatcherUtility::GetSignForClass({}, "zanth:cat"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Patcher] recogniser returned 'zanth:cat'"));
    // Clearing makes sure the next check finds the warning for 'zanth:owl' and not the one already
    // logged.
    log.Clear();

    EXPECT_EQ(PatcherUtility::GetSignForClass(level, "zanth:owl"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Patcher] recogniser returned 'zanth:owl', which is not in this "
                             "level's vocabulary; ignoring."));
}

TEST(PatcherUtility, GetSignForClassRefusesALabelSharedByTwoLevelSigns) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    // Two signs remain, not three: "Kitty" repeats "kitty" ignoring case and is counted once. A
    // shared class cannot be mapped back to one sign, so it raises an error instead of picking the
    // first.
    Fields level = {"cat", "dog", "kitty", "Kitty"};  // kitty's class "CAT" equals "cat"
    try {
        (void)PatcherUtility::GetSignForClass(level, "zanth:cat");
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "[Patcher] recogniser class 'zanth:cat' matches 2 signs in this level (cat, "
                     "kitty); a level's signs must map to distinct classes.");
    }
}

TEST(PatcherUtility, CategoriesAreOrderedIgnoringCaseAndGroupedExactly) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    auto categories = PatcherUtility::Categories();
    // "animals" and "Animals" sort side by side but stay separate groups. By plain code units
    // "Animals" would come first, and "animals" would land after "Miscellaneous".
    EXPECT_EQ(Keys(*categories), (Fields{"animals", "Animals", "Birds", "Clothes", "Food",
                                         "Manners", "Miscellaneous"}));
    EXPECT_EQ(*categories->Find("Manners"), (Fields{"DON'T", "thank you"}));
    EXPECT_EQ(*categories->Find("Miscellaneous"), (Fields{"seven", "six"}));
    EXPECT_EQ(PatcherUtility::GetCategoryNames(), Keys(*categories));

    // Built once: later reads and category lists share the cached lists.
    EXPECT_EQ(PatcherUtility::Categories(), categories);
    // Compares addresses: the category list is the very one held by the cached groups, not an
    // equal copy.
    EXPECT_EQ(PatcherUtility::GetSignsInCategory("Birds").get(), categories->Find("Birds"));
    // An unknown category gives an empty list and not null, so callers can loop over it directly.
    EXPECT_TRUE(PatcherUtility::GetSignsInCategory("birds")->empty());  // names compare exactly

    // A reload makes a new cache; lists handed out before stay readable.
    auto birds = PatcherUtility::GetSignsInCategory("Birds");
    PatcherUtility::Load("zanth");
    // `categories` still holds the old groups, so the new ones cannot reuse their address and the
    // comparison is reliable.
    EXPECT_NE(PatcherUtility::Categories(), categories);
    EXPECT_EQ(*birds, (Fields{"owl", "quote"}));
}

TEST(PatcherUtility, WordsByInitialGroupsKeysByTheirDisplayedInitial) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    catalogue::OrderedGroups words = PatcherUtility::WordsByInitial();
    EXPECT_EQ(Keys(words), (Fields{"1", "C", "D", "K", "M", "O", "Q", "S", "T"}));
    // The key "dog" groups under its displayed initial D together with "DON'T". Within a group
    // case is ignored, so g before n puts "dog" first; by code units the capitals of "DON'T" would
    // lead.
    EXPECT_EQ(*words.Find("D"), (Fields{"dog", "DON'T"}));
    EXPECT_EQ(*words.Find("T"), (Fields{"t-shirt", "thank you"}));
    EXPECT_EQ(*words.Find("1"), (Fields{"1 apple"}));
}

TEST(PatcherUtility, WordsByInitialTrimsAndOrdersInitialsByCodeUnit) {
    CatalogueFolder folder;
    // U+FFFD sorts after U+1F600 by code point but before it by UTF-16 code unit.
    folder.WriteManifest(
        "h\n"
        " zed,a,0,0,a,a\n"
        "\xEF\xBF\xBD mark,b,0,0,b,b\n"
        "\xF0\x9F\x98\x80 grin,c,0,0,c,c\n"
        "\xC3\xA9t\xC3\xA9,d,0,0,d,d\n");
    // The leading blank of " zed" does not become an initial, and "été" groups under its displayed
    // É. The first UTF-16 units are 005A, 00C9, D83D and FFFD, which is the expected order.
    EXPECT_EQ(Keys(PatcherUtility::WordsByInitial()),
              (Fields{"Z", "\xC3\x89", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"}));
}

TEST(PatcherUtility, GetMappedVideoLoadsTheClipNamedByTheReferencePath) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    folder.AddClip("cat");
    // Only the last extension is removed from "owl.final.mp4", so the clip must be named
    // "owl.final"; cutting at the first dot would look for "owl".
    folder.AddClip("owl.final");
    auto cat = PatcherUtility::GetMappedVideo("Cat");  // reference path "cat"
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->Name(), "cat");
    auto owl = PatcherUtility::GetMappedVideo("owl");  // "owl.final.mp4"
    ASSERT_NE(owl, nullptr);
    EXPECT_GT(owl->FrameCount(), 0);

    LogCapture log;
    EXPECT_EQ(PatcherUtility::GetMappedVideo("dog"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Patcher] no VideoClip at 'Reference/dog' for sign 'dog'"));
    EXPECT_EQ(PatcherUtility::GetMappedVideo("zebra"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Patcher] no record for sign 'zebra'"));
    // A sign without a record stops there: no clip path is tried, so one warning is logged instead
    // of two.
    EXPECT_FALSE(log.Contains("VideoClip at 'Reference/zebra'"));
}

TEST(PatcherUtility, TheFirstLookupLoadsTheManifestOnce) {
    CatalogueFolder folder;
    folder.UseFixtureManifest();
    LogCapture log;
    EXPECT_FALSE(PatcherUtility::IsLoaded());
    auto names = PatcherUtility::WordsByInitial();
    EXPECT_TRUE(PatcherUtility::IsLoaded());
    EXPECT_EQ(log.Count("[Patcher] loaded 12 sign records"), 1);

    // With the file gone, the answers below can only come from the records already in memory.
    folder.RemoveManifest();
    EXPECT_EQ(PatcherUtility::GetSignDisplayName("owl"), "Owl");
    EXPECT_FALSE(PatcherUtility::Categories()->empty());
    // Still just the load summary, so none of the later calls tried to read the manifest again.
    EXPECT_EQ(log.Count("[Patcher]"), 1);
}

TEST(PatcherUtility, AMissingManifestIsReportedOnceAndLeavesAnEmptyCatalogue) {
    CatalogueFolder folder;
    LogCapture log;
    // The failed attempt counts as the load: this lookup reports the missing manifest and then
    // warns about the sign.
    EXPECT_EQ(PatcherUtility::GetRecord("cat"), nullptr);
    folder.UseFixtureManifest();  // appearing later changes nothing: there is no second attempt
    EXPECT_EQ(PatcherUtility::GetSignDisplayName("cat"), std::nullopt);
    EXPECT_TRUE(PatcherUtility::Categories()->empty());
    EXPECT_TRUE(PatcherUtility::WordsByInitial().empty());

    EXPECT_EQ(log.Count("[Patcher] mapping 'Reference/manifest' not found in Resources"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Patcher] mapping"));
    // The missing sign is reported for each lookup, whereas the missing manifest is reported once.
    EXPECT_EQ(log.Count("[Patcher] no record for sign 'cat'"), 2);
    EXPECT_FALSE(log.Contains("loaded"));
}

// A manifest that yields no record (empty, only a header, or garbage) is a broken asset, not a
// quiet success: it is reported as a warning that says so.
TEST(PatcherUtility, AManifestWithoutRecordsIsReportedAsAWarning) {
    for (const char* text : {"", "key,label,a,b,c,d\n", "\x01\xff garbage \x7f\n;;;\n\x00\x00"}) {
        SCOPED_TRACE(text);
        // A new folder for each text unloads the catalogue again, so no text is judged by records
        // of the one before.
        CatalogueFolder folder;
        folder.WriteManifest(text);
        LogCapture log;
        PatcherUtility::Load("zanth");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Patcher] the manifest held no sign records"));
        // The warning takes the place of the usual summary, so a count of zero is never logged as
        // a success.
        EXPECT_FALSE(log.Contains(LogLevel::Info, "loaded 0 sign records"));
        EXPECT_EQ(PatcherUtility::GetRecord("cat"), nullptr);
    }
}

TEST(PatcherUtility, ARowWithoutASignKeyIsSkipped) {
    CatalogueFolder folder;
    // The row starting with a comma has all six fields but an empty key, so it is skipped with a
    // warning, unlike rows that are merely too short. The row after it still loads.
    folder.WriteManifest("h\n,x,0,0,x,x\nbee,bee,0,0,bee,bee\n");
    LogCapture log;
    PatcherUtility::Load("zanth");
    EXPECT_TRUE(log.Contains("[Patcher] loaded 1 sign records"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Patcher] skipping a manifest row without"));
    EXPECT_EQ(PatcherUtility::GetRecord(""), nullptr);
}
