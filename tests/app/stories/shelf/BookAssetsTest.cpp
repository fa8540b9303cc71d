// The book asset as the resource store reads it, and the pure rules the shelf and the phrase
// list are built on: the title search, the whole percentage and the reached phrases.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/ShelfProgress.h"
#include "app/stories/shelf/TitleSearch.h"
#include "engine/render/RenderResources.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "tests/app/stories/shelf/StoryFolder.h"

namespace stories {
namespace {

// The second page gives only its text, so absent page keys are accepted. The picture paths lead to
// nothing, and the book still loads without them.
TEST(BookObject, ReadsEveryFieldAndThePagesInOrder) {
    engine::RegisterRenderLoaders();
    const auto book = BookObject::FromJson(nlohmann::json::parse(R"({
        "title": "The Cat", "author": "A. Writer", "levelRequirement": 4, "progress": 0.25,
        "coverImage": "BookObjects/Art/none", "pages": [
            {"text": "One", "pageNumber": 1, "image": "BookObjects/Art/missing"},
            {"text": "Two"}]})"));
    EXPECT_EQ(book->title, "The Cat");
    EXPECT_EQ(book->author, "A. Writer");
    EXPECT_EQ(book->levelRequirement, 4);
    EXPECT_FLOAT_EQ(book->progress, 0.25f);
    EXPECT_EQ(book->coverImage, nullptr);  // no such sprite
    // An assertion rather than an expectation, because the lines below index both pages and would
    // read past the end of a shorter list.
    ASSERT_EQ(book->pages.size(), 2u);
    EXPECT_EQ(book->pages[0]->text, "One");
    EXPECT_EQ(book->pages[0]->pageNumber, 1);
    EXPECT_EQ(book->pages[1]->text, "Two");
}

// Parsing happens inside the checked expression too, so a malformed text would also throw and
// satisfy the check. Each text therefore has to stay valid JSON whose only fault is a shape: an
// array as the book, a number as the title, an object as the page list, a string as a page, a
// string as the progress.
TEST(BookObject, RefusesValuesOfTheWrongShape) {
    for (const char* text : {R"([1, 2])", R"({"title": 3})", R"({"pages": {"text": "x"}})",
                             R"({"pages": ["x"]})", R"({"progress": "half"})"})
        EXPECT_ANY_THROW((void)BookObject::FromJson(nlohmann::json::parse(text))) << text;
}

// Numbers are taken only when they are whole and fit 32 bits: a requirement of 1e20 or 3e9 (or a
// page number as wild) refuses the book with a log line, so it can never read as unlocked; a
// progress outside 0 to 1 is held to it.
TEST(BookObject, NumbersOutOfRangeRefuseTheBook) {
    // 3e9 is whole but above the 32-bit limit of 2147483647, and 2.5 fits but is not whole.
    // 18446744073709551615 is the largest unsigned 64-bit value: a plain cast to int would make it
    // -1, a requirement that any level meets.
    for (const char* text :
         {R"({"levelRequirement": 1e20})", R"({"levelRequirement": 3e9})",
          R"({"levelRequirement": -1e20})", R"({"levelRequirement": 2.5})",
          R"({"levelRequirement": 18446744073709551615})", R"({"pages": [{"pageNumber": 1e20}]})",
          R"({"pages": [{"pageNumber": -3e9}]})"})
        EXPECT_ANY_THROW((void)BookObject::FromJson(nlohmann::json::parse(text))) << text;
    // The parser holds 2.0 as a floating-point number, so the rule goes by the value and not by
    // how the number is written.
    EXPECT_EQ(BookObject::FromJson(nlohmann::json::parse(R"({"levelRequirement": 2.0})"))
                  ->levelRequirement,
              2);
    // 1e300 fits a double but not a float, so it tests the upper limit with a value that cannot
    // simply be narrowed first.
    EXPECT_FLOAT_EQ(BookObject::FromJson(nlohmann::json::parse(R"({"progress": 1e300})"))->progress,
                    1.0f);
    EXPECT_FLOAT_EQ(BookObject::FromJson(nlohmann::json::parse(R"({"progress": -4})"))->progress,
                    0.0f);

    // Called directly, FromJson throws; through LoadAll the same refusal costs only the one book,
    // and the log line names its file.
    engine::testing::Harness harness;
    test::StoryFolder folder;
    folder.AddBook("01_a", {"First", 0, 0, {}});
    folder.WriteText("BookObjects/02_huge.json", R"({"title": "Huge", "levelRequirement": 1e20})");
    const auto books = engine::Resources::LoadAll<BookObject>(BookObject::ResourceFolder);
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books[0]->title, "First");
    EXPECT_TRUE(harness.Logs().Contains("02_huge"));
}

TEST(BookObject, LoadAllListsTheBooksByPathAndLeavesOutOneThatDoesNotLoad) {
    engine::testing::Harness harness;
    test::StoryFolder folder;
    // Written in reverse, so the order expected below cannot come from the order of creation.
    folder.AddBook("02_b", {"Second", 0, 0, {}});
    folder.AddBook("01_a", {"First", 0, 0, {}});
    folder.WriteText("BookObjects/03_broken.json", "{ not json");
    folder.WriteText("BookObjects/Art/cover.png", "not a book");
    const auto books = engine::Resources::LoadAll<BookObject>(BookObject::ResourceFolder);
    ASSERT_EQ(books.size(), 2u);
    EXPECT_EQ(books[0]->title, "First");
    EXPECT_EQ(books[1]->title, "Second");
}

TEST(TitleSearch, TrimsTheSearchAndMatchesTitlesIgnoringCase) {
    struct Case {
        const char* title;
        const char* search;
        bool matches;
    };
    // The search is trimmed before it is matched, so three spaces become an empty search, which
    // matches even an empty title. The accented case swaps upper and lower case in two-byte UTF-8
    // letters, which folding ASCII alone would miss.
    for (const Case& c :
         {Case{"The Cat Who Sat", "  cat \t", true}, Case{"The Cat Who Sat", "WHO S", true},
          Case{"The Cat Who Sat", "dog", false}, Case{"", "cat", false}, Case{"", "   ", true},
          Case{"Anything", "", true},
          Case{"\xC3\x89t\xC3\xA9 \xC3\xA0 la mer", "\xC3\xA9T\xC3\x89", true}}) {
        EXPECT_EQ(TitleSearch::Matches(c.title, TitleSearch::Trim(c.search)), c.matches)
            << c.title << " / '" << c.search << "'";
    }
    // An em space (three bytes) and a no-break space (two bytes) have to be stripped as whole
    // characters.
    EXPECT_EQ(TitleSearch::Trim("\xE2\x80\x83 cat \xC2\xA0"), "cat");
}

TEST(ShelfProgress, PercentageRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float progress;
        int percent;
    };
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5
    // up to 38. 0.126 gives 12.6 and rounds to 13 as usual.
    for (const Case& c : {Case{0, 0}, Case{0.125f, 12}, Case{0.375f, 38}, Case{0.5f, 50},
                          Case{0.126f, 13}, Case{1, 100}})
        EXPECT_EQ(ShelfProgress::Percentage(c.progress), c.percent) << c.progress;
}

TEST(ShelfProgress, PageIOfNIsReachedOnceProgressIsAtLeastIOverN) {
    struct Case {
        float progress;
        size_t pages;
        std::string reached;  // one mark per page
    };
    // Pages count from 0, so four pages have the thresholds 0, 0.25, 0.5 and 0.75. Progress 0.5
    // reaches the first three, 0.74 still misses the last and 0.75 takes it. The first page is
    // reached even at 0.
    for (const Case& c : {Case{0.5f, 4, "yyyn"}, Case{0, 4, "ynnn"}, Case{1, 5, "yyyyy"},
                          Case{0, 1, "y"}, Case{0.74f, 4, "yyyn"}, Case{0.75f, 4, "yyyy"}}) {
        std::string got;
        for (size_t i = 0; i < c.pages; ++i)
            got += ShelfProgress::IsPhraseReached(c.progress, i, c.pages) ? 'y' : 'n';
        EXPECT_EQ(got, c.reached) << c.progress << " of " << c.pages;
    }
}

TEST(ShelfProgress, UnlockedFromTheRequirementOnAndNeverWithoutABook) {
    BookObject book;
    book.levelRequirement = 3;
    EXPECT_FALSE(ShelfProgress::IsUnlocked(&book, 2));
    EXPECT_TRUE(ShelfProgress::IsUnlocked(&book, 3));
    book.levelRequirement = 0;
    EXPECT_TRUE(ShelfProgress::IsUnlocked(&book, 1));
    // The level is far above the requirements used here, so only the missing book can be the
    // reason for the refusal.
    EXPECT_FALSE(ShelfProgress::IsUnlocked(nullptr, 100));
}

}  // namespace
}  // namespace stories
