// Reading progress as the preference store keeps it: the furthest page read and the unlocked mark
// of each book, the progress the shelf shows from them, the "Reading" filter that lists the books
// begun, and the packaged books, which start unread.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "app/stories/shelf/PhraseButton.h"
#include "app/stories/shelf/PhraseList.h"
#include "app/stories/shelf/ReadingProgress.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/stories/shelf/ShelfFixture.h"

namespace stories::test {
namespace {

// Builds a book in memory with blank pages, since progress needs only their number. The title
// becomes the start of the preference keys, so it must match the keys a test writes or checks,
// letter for letter.
std::shared_ptr<BookObject> Book(const std::string& title, size_t pages, float authored = 0,
                                 int requirement = 0) {
    auto book = std::make_shared<BookObject>();
    book->title = title;
    book->progress = authored;
    book->levelRequirement = requirement;
    for (size_t i = 0; i < pages; ++i) book->pages.push_back(std::make_shared<PageObject>());
    return book;
}

TEST(ReadingProgress, ShowsTheShareReadUpToTheFurthestPageOrTheAuthoredProgressWhenHigher) {
    engine::testing::Harness harness;
    struct Case {
        const char* name;
        int stored;  // INT_MIN: nothing stored
        float authored;
        float progress;
    };
    // The share read is the stored page index plus one, over the page count: index 2 of four pages
    // gives 3 / 4 = 0.75. An index outside the book counts as the nearest page in it, so INT_MAX
    // gives 1 and -7 gives 0.25. The larger of share and authored value wins: index 0 with 0.5
    // authored shows 0.5, not 0.25.
    const Case cases[] = {
        {"never opened", INT_MIN, 0, 0},
        {"first page shown", 0, 0, 0.25f},
        {"third page", 2, 0, 0.75f},
        {"last page", 3, 0, 1},
        {"a value past the book", INT_MAX, 0, 1},
        {"a negative value counts as the first page", -7, 0, 0.25f},
        {"authored progress above the read share", 0, 0.5f, 0.5f},
        {"authored progress below it", 3, 0.5f, 1},
    };
    for (const Case& c : cases) {
        // All cases use the title "Four" and so the same key; clearing the store keeps one case's
        // page out of the next.
        harness.Prefs().DeleteAll();
        const auto book = Book("Four", 4, c.authored);
        if (c.stored != INT_MIN) harness.Prefs().SetInt("Four_max_page", c.stored);
        EXPECT_FLOAT_EQ(ReadingProgress::Progress(*book), c.progress) << c.name;
        // Being begun depends on the key being there, not on its value: a stored 0, or even -7,
        // counts as begun.
        EXPECT_EQ(ReadingProgress::IsBegun(*book), c.stored != INT_MIN) << c.name;
    }
    // With no pages there is no share to compute, so the stored 3 has no effect.
    harness.Prefs().SetInt("Empty_max_page", 3);
    EXPECT_FLOAT_EQ(ReadingProgress::Progress(*Book("Empty", 0, 0.25f)), 0.25f)
        << "a book without pages keeps its authored progress";
}

TEST(ReadingProgress, RecordsTheFurthestPageOfTheBookAndNeverLowersIt) {
    engine::testing::Harness harness;
    const auto book = Book("The Cat", 4);
    // Each page in turn, and the stored value after it; pages outside the book are left out.
    struct Step {
        int page;
        int stored;  // -1: nothing stored
    };
    // The steps share one store, so their order matters. Pages -1 and 4 come while it is empty, to
    // show that a page outside the book creates no key, where a clamped one would. Then 0 creates
    // the key, 2 raises it, 1 and 0 leave it at 2, and 3, the last valid index, raises it again.
    for (const Step& s : {Step{-1, -1}, Step{4, -1}, Step{0, 0}, Step{2, 2}, Step{1, 2}, Step{0, 2},
                          Step{3, 3}, Step{INT_MAX, 3}}) {
        ReadingProgress::RecordPage(*book, s.page);
        EXPECT_EQ(harness.Prefs().HasKey("The Cat_max_page"), s.stored >= 0) << s.page;
        if (s.stored >= 0) {
            EXPECT_EQ(harness.Prefs().GetInt("The Cat_max_page"), s.stored) << s.page;
        }
    }
}

TEST(ReadingProgress, ABookIsStoredUnlockedOnceTheFrontierMeetsItsRequirementAndStaysSo) {
    engine::testing::Harness harness;
    const auto book = Book("Far", 1, 0, 6);
    // The requirement is inclusive: frontier 5 is refused for a book that needs 6, and 6 is
    // accepted. The refused call writes no key at all, not a 0.
    EXPECT_FALSE(ReadingProgress::UnlockWhenReached(*book, 5));
    EXPECT_FALSE(harness.Prefs().HasKey("Far_unlocked"));
    EXPECT_TRUE(ReadingProgress::UnlockWhenReached(*book, 6));
    EXPECT_EQ(harness.Prefs().GetInt("Far_unlocked"), 1);
    // Frontier 1 alone would not do for requirement 6, so this answer can only come from the mark
    // stored by the call before.
    EXPECT_TRUE(ReadingProgress::UnlockWhenReached(*book, 1)) << "a lower frontier later";
    EXPECT_TRUE(ReadingProgress::IsStoredUnlocked(*book));
}

// Three books without authored progress, so what a test sees as read comes from the store. Only
// "Locked Begun" has a requirement, 5, and no test here stores a "next_level" to meet it.
class ShelfReading : public ShelfFixture {
protected:
    void SetUp() override {
        ShelfFixture::SetUp();
        folder.AddBook("1", {"Begun", 0, 0, {"a", "b", "c", "d"}});
        folder.AddBook("2", {"Unread", 0, 0, {"e", "f"}});
        folder.AddBook("3", {"Locked Begun", 5, 0, {"g", "h"}});
    }
};

TEST_F(ShelfReading, TheReadingFilterListsTheUnlockedBooksBegunWithTheShareRead) {
    // Index 1 means two pages read: 2 / 4 for "Begun" and 2 / 2 for "Locked Begun", which the
    // filter still leaves out because it is locked.
    harness.Prefs().SetInt("Begun_max_page", 1);
    harness.Prefs().SetInt("Locked Begun_max_page", 1);
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    shelf->FilterBooksByReading();
    EXPECT_EQ(Shown(*shelf), (Titles{"Begun"}));

    BookButton* begun = ButtonOf(*shelf, "Begun");
    EXPECT_FLOAT_EQ(begun->progressFillAmount->FillAmount(), 0.5f);
    // ButtonOf searches hidden buttons as well, so "Unread" is found although the filter has just
    // hidden it.
    EXPECT_FLOAT_EQ(ButtonOf(*shelf, "Unread")->progressFillAmount->FillAmount(), 0);
    begun->OnBookButtonClicked();
    auto* list = engine::Engine::FindObjectOfType<PhraseList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->percentageText->text, "50%");
    ASSERT_EQ(list->phraseButtons.size(), 4u);
    // Pages up to the next one to read are reached.
    const engine::Color black{0, 0, 0, 1};
    // Pages 0 and 1 are read and index 2 is the next to read, so it is still black; index 3 is the
    // first that is not.
    EXPECT_EQ(list->phraseButtons[2]->phraseTextComponent->color, black);
    EXPECT_NE(list->phraseButtons[3]->phraseTextComponent->color, black);
}

TEST_F(ShelfReading, TheShelfStoresTheBooksItShowsUnlockedAndWritesNoReadingProgress) {
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(harness.Prefs().GetInt("Begun_unlocked"), 1);
    EXPECT_EQ(harness.Prefs().GetInt("Unread_unlocked"), 1);
    EXPECT_FALSE(harness.Prefs().HasKey("Locked Begun_unlocked"));
    // Showing a book must not write this key, since its mere presence would make the book count as
    // begun and list it under the filter below.
    for (const char* title : {"Begun", "Unread", "Locked Begun"})
        EXPECT_FALSE(harness.Prefs().HasKey(std::string(title) + "_max_page")) << title;
    shelf->FilterBooksByReading();
    EXPECT_EQ(Shown(*shelf), Titles{});
}

}  // namespace
}  // namespace stories::test

// A new player's shelf over the packaged books: every book ships without progress, and with an
// empty store, even at a far frontier, no book is being read.
TEST(PackagedBooks, StartUnread) {
    engine::testing::Harness harness;
    // ShelfFixture is not used here because its StoryFolder would point the resource root at a
    // temporary folder.
    engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
    engine::Screen::SetSize(720, 1280);
    stories::StoriesScene::Register(harness.GetEngine());
    harness.RegisterScene("MainMenu", [](engine::Scene& s) { s.CreateObject("NavBar"); });
    harness.LoadScene("MainMenu");
    // Set before the scene loads, because lock state is fixed then. Books needing up to level 100
    // are open, so it is the lack of progress, not a lock, that keeps them out of the filter.
    harness.Prefs().SetInt("next_level", 100);
    harness.GetEngine().Scenes().LoadScene("Stories", engine::LoadSceneMode::Additive);
    harness.Step();
    auto* shelf = engine::Engine::FindObjectOfType<stories::StoriesController>();
    ASSERT_NE(shelf, nullptr);
    // Guards the loops below, which would check nothing on an empty shelf.
    ASSERT_GE(shelf->bookButtons.size(), 5u);
    for (const auto& button : shelf->bookButtons)
        EXPECT_EQ(button->bookObject->progress, 0) << button->bookObject->title;
    shelf->FilterBooksByReading();
    for (const auto& button : shelf->bookButtons)
        EXPECT_FALSE(button->GetSceneObject()->ActiveSelf()) << button->bookObject->title;
    // The root is static and outlives the harness, so it is reset for the tests that follow.
    engine::Resources::SetRoot({});
}
