// The shelf over a small set of books: lock state from "next_level", the filters and the title
// search and how they combine, and the phrase list a click opens.
#include <gtest/gtest.h>

#include "app/stories/shelf/PhraseButton.h"
#include "app/stories/shelf/PhraseList.h"
#include "app/stories/shelf/StoriesTemplates.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/app/stories/shelf/ShelfFixture.h"

namespace stories::test {
namespace {

// Five books that differ in requirement (0, 1, 3, 0, 9) and authored progress, so each filter
// picks a different set. The fourth has an empty title, to test the search. No page is stored as
// read, so progress is the authored value.
class StoriesShelf : public ShelfFixture {
protected:
    void SetUp() override {
        ShelfFixture::SetUp();
        folder.AddBook("1", {"Free", 0, 0.5f, {"a", "b", "c", "d"}});
        folder.AddBook("2", {"The Cat Who Sat", 1, 0, {"sat"}});
        folder.AddBook("3", {"Third Level", 3, 0.25f, {"x", "y"}});
        folder.AddBook("4", {"", 0, 0.75f, {"untitled"}});
        folder.AddBook("5", {"Far Away", 9, 1, {"far"}});
    }

    // All books in shelf order.
    const Titles all{"Free", "The Cat Who Sat", "Third Level", "", "Far Away"};
};

TEST_F(StoriesShelf, LocksBooksAboveTheFrontierAndKeepsThatStateWhileLoaded) {
    struct Case {
        int nextLevel;         // 0: not stored
        const char* unlocked;  // one mark per book in shelf order
    };
    // A book opens when its requirement is at most "next_level": 3 against 0, 1, 3, 0, 9 gives
    // "yyyyn". With nothing stored, the book that needs 1 is open and the one that needs 3 is not.
    for (const Case& c : {Case{0, "yynyn"}, Case{3, "yyyyn"}, Case{9, "yyyyy"}}) {
        // Opening the shelf stores unlocked marks, and each pass ends with "next_level" at 100.
        // Both must go, so that a result rests on its own case alone.
        engine::PreferenceStore::Default().DeleteAll();
        if (c.nextLevel) SetNextLevel(c.nextLevel);
        StoriesController* shelf = Open();
        ASSERT_NE(shelf, nullptr);
        ASSERT_EQ(shelf->bookButtons.size(), 5u);
        EXPECT_EQ(Shown(*shelf), all) << "no filter before a filter action";
        std::string got;
        for (const auto& button : shelf->bookButtons) {
            got += button->isUnlocked ? 'y' : 'n';
            // The grey filter and the progress bar are opposites: a locked book shows the first,
            // an unlocked one the second.
            EXPECT_EQ(button->grayFilter->ActiveSelf(), !button->isUnlocked);
            EXPECT_EQ(button->progressBar->ActiveSelf(), button->isUnlocked);
            // The fill is set while the bar is hidden too.
            EXPECT_FLOAT_EQ(button->progressFillAmount->FillAmount(), button->bookObject->progress);
            EXPECT_EQ(button->titleText->text, button->bookObject->title);
            EXPECT_EQ(button->authorText->text, "An Author");
        }
        EXPECT_EQ(got, c.unlocked) << "next_level " << c.nextLevel;

        // Level 100 would open "Far Away", which needs 9, but the loaded shelf keeps the state it
        // had on opening. The book is therefore unlocked only in the pass that began at 9.
        SetNextLevel(100);
        harness.Step();
        EXPECT_EQ(ButtonOf(*shelf, "Far Away")->isUnlocked, c.nextLevel == 9);
        (void)harness.GetEngine().Scenes().UnloadSceneAsync("Stories");
        // Unloading takes effect over later frames. The old controller must be gone before the
        // next pass, or Open() could find it instead of the new one.
        harness.Step(2);
        ASSERT_EQ(engine::Engine::FindObjectOfType<StoriesController>(), nullptr);
    }
}

TEST_F(StoriesShelf, ModesAndTheTrimmedSearchCombine) {
    SetNextLevel(1);
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);

    shelf->FilterBooksByUnlocked();
    EXPECT_EQ(Shown(*shelf), (Titles{"Free", "The Cat Who Sat", ""}));
    // Reading: unlocked with progress; "Third Level" and "Far Away" have progress but are locked.
    shelf->FilterBooksByReading();
    // "The Cat Who Sat" is unlocked at level 1 but drops out here, as its progress is 0.
    EXPECT_EQ(Shown(*shelf), (Titles{"Free", ""}));
    // The search ignores case and outer spaces, so "  E  " matches the e in "Free", while
    // searchText keeps the text as it was typed.
    shelf->FilterBooksByTitle("  E  ");
    EXPECT_EQ(shelf->searchText, "  E  ");
    EXPECT_EQ(Shown(*shelf), (Titles{"Free"})) << "the empty title never matches a search";
    shelf->FilterAllBooks();
    // This mode ignores locks, so the locked "Third Level" returns. "Far Away" stays hidden
    // because it has no e.
    EXPECT_EQ(Shown(*shelf), (Titles{"Free", "The Cat Who Sat", "Third Level"}))
        << "a new mode keeps the search";
    shelf->FilterBooksByTitle(" cat ");
    EXPECT_EQ(Shown(*shelf), (Titles{"The Cat Who Sat"}));
    shelf->FilterBooksByUnlocked();
    // The mode was changed while " cat " was still active; clearing the search brings back its
    // whole set, the untitled book included.
    shelf->FilterBooksByTitle("");
    EXPECT_EQ(Shown(*shelf), (Titles{"Free", "The Cat Who Sat", ""}))
        << "an empty search shows every book of the mode again";
}

TEST_F(StoriesShelf, AClickOpensTheUnlockedBooksPhraseListInTheStoriesScene) {
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    // No "next_level" is stored, so the book that needs 9 is locked and its click must not create
    // a list.
    ButtonOf(*shelf, "Far Away")->OnBookButtonClicked();
    EXPECT_EQ(engine::Engine::FindObjectOfType<PhraseList>(), nullptr) << "locked";

    ButtonOf(*shelf, "Free")->OnBookButtonClicked();
    auto* list = engine::Engine::FindObjectOfType<PhraseList>();
    ASSERT_NE(list, nullptr);
    // The list belongs to "Stories" although "MainMenu" is the active scene, and it is a root
    // object there, not a child of the shelf.
    EXPECT_EQ(list->GetSceneObject()->GetScene()->Name(), "Stories");
    EXPECT_EQ(list->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(list->titleText->text, "Free");
    EXPECT_EQ(list->percentageText->text, "50%");
    EXPECT_FLOAT_EQ(list->progressFillAmount->FillAmount(), 0.5f);
    ASSERT_EQ(list->phraseButtons.size(), 4u);
    const engine::Color grey{211.0f / 255, 211.0f / 255, 211.0f / 255, 1};
    // Progress 0.5 of four pages is two read. The next page to read counts as reached too, so
    // indexes 0 to 2 are black and 3 is grey.
    for (size_t i = 0; i < 4; ++i) {
        const PhraseButton& b = *list->phraseButtons[i];
        EXPECT_EQ(b.phraseText, std::string(1, static_cast<char>('a' + i)));
        EXPECT_EQ(b.phraseTextComponent->text, b.phraseText);
        EXPECT_EQ(b.phraseTextComponent->color, i < 3 ? engine::Color(0, 0, 0, 1) : grey);
    }

    // A second call must not add to the first four buttons. They are counted after a frame, which
    // gives the old ones time to go.
    list->CreateButtons();
    harness.Step();
    EXPECT_EQ(list->phraseButtonContainer->ChildCount(), 4) << "the old buttons are replaced";

    list->ClosePhraseList();
    harness.Step();
    EXPECT_EQ(engine::Engine::FindObjectOfType<PhraseList>(), nullptr);

    // The platform back key closes it too.
    ButtonOf(*shelf, "Free")->OnBookButtonClicked();
    ASSERT_NE(engine::Engine::FindObjectOfType<PhraseList>(), nullptr);
    // The key is held for two frames and then released, because injected input is static state
    // that would otherwise stay pressed.
    engine::Input::InjectKey("escape", true);
    harness.Step(2);
    engine::Input::InjectKey("escape", false);
    EXPECT_EQ(engine::Engine::FindObjectOfType<PhraseList>(), nullptr);
}

TEST_F(StoriesShelf, TheHeaderSkipsThePercentageWithoutAProgressBarImage) {
    Open();
    auto book = std::make_shared<BookObject>();
    book->title = "Whole";
    book->progress = 1;
    book->pages.push_back(std::make_shared<PageObject>());
    // The phrase canvas is instantiated directly instead of through a click, so the header can be
    // updated while one of its fields is missing.
    engine::SceneObject* copy = engine::Engine::Instantiate(
        *harness.GetEngine().Templates().Find(StoriesTemplates::PhraseCanvasPath));
    auto* list = copy->GetComponent<PhraseList>();
    // A marker text: if it is unchanged after UpdateHeader, the percentage was not written, while
    // the title still was.
    list->percentageText->text = "as made";
    list->progressFillAmount = nullptr;
    list->UpdateHeader(book);
    // CreateButtons takes no book and uses the one given to UpdateHeader, so that call has to come
    // first.
    list->CreateButtons();
    EXPECT_EQ(list->titleText->text, "Whole");
    EXPECT_EQ(list->percentageText->text, "as made");
    ASSERT_EQ(list->phraseButtons.size(), 1u);

    // Which image this finds does not matter, only that the field is no longer null; progress 1
    // then reads "100%".
    list->progressFillAmount = copy->GetComponentInChildren<engine::Image>();
    list->UpdateHeader(book);
    EXPECT_EQ(list->percentageText->text, "100%");
}

TEST_F(StoriesShelf, ATemplateWithoutABookButtonStaysOnTheShelfUnlisted) {
    harness.GetEngine().Templates().Register("Stories/Plain", [](engine::SceneObject&) {});
    // A minimal scene that wires the controller by hand. The shelf's own transform is the
    // container, so its child count is the number of templates created.
    harness.RegisterScene("Bare", [this](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject("Shelf");
        auto* c = root->AddComponent<StoriesController>();
        c->bookButtonPrefab = harness.GetEngine().Templates().Find("Stories/Plain");
        c->bookButtonContainer = root->GetTransform();
    });
    harness.GetEngine().Scenes().LoadScene("Bare", engine::LoadSceneMode::Additive);
    harness.Step();
    auto* shelf = engine::Engine::FindObjectOfType<StoriesController>();
    ASSERT_NE(shelf, nullptr);
    // One copy for each of the fixture's five books is created and kept, but a copy without a
    // BookButton is not put in bookButtons.
    EXPECT_EQ(shelf->GetTransform()->ChildCount(), 5);
    EXPECT_TRUE(shelf->bookButtons.empty());
    shelf->FilterBooksByTitle("x");  // nothing listed to filter; no failure
}

}  // namespace
}  // namespace stories::test

namespace stories::test {
namespace {

// The scene's controls reach the shelf: the search field's text and the filter buttons.
TEST_F(ShelfFixture, TheSearchFieldAndFilterButtonsDriveTheShelf) {
    folder.AddBook("1", {"Free", 0, 0.5f, {"a"}});
    folder.AddBook("2", {"Fresh", 0, 0, {"b"}});
    folder.AddBook("3", {"Locked", 5, 0.5f, {"c"}});
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    engine::SceneObject* root = shelf->GetSceneObject();
    // Looks a button up by its path below the shelf's root. The result is used unchecked, so the
    // names must match those in the scene.
    auto button = [&](const char* name) {
        return root->GetTransform()
            ->Find("FilterButtons/" + std::string(name))
            ->GetSceneObject()
            ->GetComponent<engine::Button>();
    };
    root->GetComponentInChildren<engine::InputField>()->SetText("fre");
    // "Fresh" matches the search but has no progress, so the Reading button then leaves "Free"
    // alone.
    EXPECT_EQ(Shown(*shelf), (Titles{"Free", "Fresh"}));
    button("ReadingButton")->onClick.Invoke();
    EXPECT_EQ(Shown(*shelf), (Titles{"Free"}));
    button("AllButton")->onClick.Invoke();
    root->GetComponentInChildren<engine::InputField>()->SetText("");
    // Both the mode and the search must be reset before "Locked" is back; the Unlocked button then
    // removes it again, as it needs level 5.
    EXPECT_EQ(Shown(*shelf), (Titles{"Free", "Fresh", "Locked"}));
    button("UnlockedButton")->onClick.Invoke();
    EXPECT_EQ(Shown(*shelf), (Titles{"Free", "Fresh"}));
}

}  // namespace
}  // namespace stories::test
