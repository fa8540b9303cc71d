// The page reader over a book the test writes: where it opens from the stored keys, page turns
// and their limits, the counter and bar, the video that follows the page, and the reading
// progress it records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/stories/reader/StoryPlayer.h"
#include "app/stories/reader/StoryPlayerScene.h"
#include "app/stories/shelf/BookObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/stories/shelf/StoryFolder.h"

namespace stories::test {
namespace {

class Reader : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        StoryPlayerScene::Register(harness.GetEngine());
    }

    // Stores the book's keys; a negative value is left unset.
    static void Store(const std::string& title, int starting, int max, int unlocked) {
        auto& prefs = engine::PreferenceStore::Default();
        if (starting >= 0) prefs.SetInt(title + "_starting_page", starting);
        if (max >= 0) prefs.SetInt(title + "_max_page", max);
        if (unlocked >= 0) prefs.SetInt(title + "_unlocked", unlocked);
    }

    // Opens the reader scene on the book written as its book file.
    StoryPlayer* Open(const BookSpec& book) {
        folder.AddBook("01_the_cat_who_sat", book);
        harness.LoadScene("StoryPlayer");
        harness.Step();
        return engine::Engine::FindObjectOfType<StoryPlayer>();
    }

    // currentPageIndex after each turn, in order.
    static std::vector<int> Turns(StoryPlayer& reader, const std::vector<int>& counts) {
        std::vector<int> at;
        for (int n : counts) {
            reader.TurnPage(n);
            at.push_back(reader.currentPageIndex);
        }
        return at;
    }

    StoryFolder folder;
    engine::testing::Harness harness;
};

// Above the frontier (1 when none is stored), so the reader does not unlock it by itself and the
// stored limit applies.
const BookSpec Four{"The Cat", 5, 0, {"p0", "p1", "p2", "p3"}};

TEST_F(Reader, WithNoKeysOpensOnTheFirstPageAndCannotTurnForward) {
    StoryPlayer* reader = Open(Four);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->pages.get(), &reader->bookObject->pages) << "the book's own list";
    EXPECT_EQ(reader->currentPageIndex, 0);
    EXPECT_EQ(reader->pageText->text, "p0");
    EXPECT_EQ(reader->progressText->text, "1 / 4");
    EXPECT_FLOAT_EQ(reader->progressBar->FillAmount(), 0.25f);
    EXPECT_EQ(Turns(*reader, {1, -1, -3}), (std::vector<int>{0, 0, 0}));
}

TEST_F(Reader, TurnsAreLimitedByTheStoredMaximumUnlessUnlocked) {
    struct Case {
        const char* name;
        int starting, max, unlocked;
        std::vector<int> turns, at;
    };
    const std::vector<Case> cases{
        {"max 2", -1, 2, 0, {1, 1, 1, -1}, {1, 2, 2, 1}},
        {"unlocked", -1, -1, 1, {5, -5, 2}, {3, 0, 2}},
        {"beyond the max", 3, 1, 0, {-1, -2}, {3, 1}},
        {"unlocked with a max", 0, 1, 7, {3}, {3}},
    };
    for (const Case& c : cases) {
        engine::PreferenceStore::Default().DeleteAll();
        Store("The Cat", c.starting, c.max, c.unlocked);
        StoryPlayer* reader = Open(Four);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(Turns(*reader, c.turns), c.at) << c.name;
    }
}

TEST_F(Reader, TheCounterBarTextAndVideoFollowThePage) {
    const BookSpec three{"The Cat", 0, 0, {"zero", "one", "two"}};
    for (int i = 0; i < 3; ++i) folder.AddPageClip("The Cat", i);
    Store("The Cat", 1, -1, 1);
    StoryPlayer* reader = Open(three);
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->vp->clip, nullptr);
    EXPECT_EQ(reader->vp->clip->Name(), "1");

    struct Step {
        int turn;
        const char* text;
        const char* counter;
        float bar;
    };
    for (const Step& s : {Step{-1, "zero", "1 / 3", 1.0f / 3}, Step{2, "two", "3 / 3", 1.0f},
                          Step{1, "two", "3 / 3", 1.0f}}) {
        reader->TurnPage(s.turn);
        EXPECT_EQ(reader->pageText->text, s.text);
        EXPECT_EQ(reader->progressText->text, s.counter);
        EXPECT_FLOAT_EQ(reader->progressBar->FillAmount(), s.bar);
        ASSERT_NE(reader->vp->clip, nullptr);
        EXPECT_TRUE(reader->vp->clip->Path().ends_with(
            "Stories/The Cat/" + std::to_string(reader->currentPageIndex) + ".mp4"))
            << reader->vp->clip->Path();
    }
}

TEST_F(Reader, AMissingPageVideoLeavesNoClipButShowsThePage) {
    folder.AddPageClip("The Cat", 0);
    Store("The Cat", -1, 3, 0);
    StoryPlayer* reader = Open(Four);
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->vp->clip, nullptr);
    EXPECT_EQ(reader->vp->clip->Name(), "0");
    harness.Logs().Clear();
    reader->TurnPage(1);
    EXPECT_EQ(reader->vp->clip, nullptr);
    EXPECT_EQ(reader->pageText->text, "p1");
    EXPECT_EQ(reader->progressText->text, "2 / 4");
    EXPECT_TRUE(harness.Logs().Entries().empty());
}

TEST_F(Reader, AStoredStartingPageOutsideTheBookOpensOnTheNearestPage) {
    struct Case {
        int starting, at;
    };
    for (const Case& c : {Case{9, 3}, Case{-4, 0}}) {
        engine::PreferenceStore::Default().DeleteAll();
        Store("The Cat", c.starting, -1, -1);
        StoryPlayer* reader = Open(Four);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->currentPageIndex, c.at) << c.starting;
        EXPECT_EQ(reader->progressText->text, std::to_string(c.at + 1) + " / 4");
    }
}

TEST_F(Reader, ABookWithoutPagesShowsNoPosition) {
    Store("Empty", -1, -1, 1);
    StoryPlayer* reader = Open({"Empty", 0, 0, {}});
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->progressText->text, "0 / 0");
    EXPECT_FLOAT_EQ(reader->progressBar->FillAmount(), 0);
    reader->TurnPage(1);
    EXPECT_EQ(reader->currentPageIndex, 0);
}

TEST_F(Reader, TheAnimatorActionsFireTheirTriggers) {
    StoryPlayer* reader = Open(Four);
    ASSERT_NE(reader, nullptr);
    reader->MoveTextBox();
    reader->VisualizeUI();
    EXPECT_TRUE(reader->textBoxAnimator->IsTriggerSet("Move"));
    EXPECT_TRUE(reader->uiAnimator->IsTriggerSet("Fade"));
    EXPECT_FALSE(reader->textBoxAnimator->IsTriggerSet("Fade"));
}

// The reader writes what a player has read: a book reached by level is stored as unlocked when
// it opens, and every page shown then raises the furthest page read, never lowering it; a book
// above the frontier records nothing, so its stored limit stays.
TEST_F(Reader, AReachedBookIsStoredUnlockedAndRecordsTheFurthestPageShown) {
    using Pages = std::vector<int>;
    struct Case {
        const char* name;
        int requirement;
        int nextLevel;  // 0: none stored
        bool unlocks;
    };
    auto& prefs = engine::PreferenceStore::Default();
    for (const Case& c : {Case{"a free book, no frontier stored", 0, 0, true},
                          Case{"at the frontier", 3, 3, true}, Case{"above it", 4, 3, false}}) {
        SCOPED_TRACE(c.name);
        prefs.DeleteAll();
        if (c.nextLevel) prefs.SetInt("next_level", c.nextLevel);
        const BookSpec book{"The Cat", c.requirement, 0, {"p0", "p1", "p2", "p3"}};
        StoryPlayer* reader = Open(book);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(prefs.GetInt("The Cat_unlocked", 0), c.unlocks ? 1 : 0);
        const Pages expected = c.unlocks ? Pages{2, 1, 2, 0} : Pages{0, 0, 0, 0};
        EXPECT_EQ(Turns(*reader, {2, -1, 1, -2}), expected);
        if (!c.unlocks) {
            EXPECT_FALSE(prefs.HasKey("The Cat_max_page"));
            continue;
        }
        EXPECT_EQ(prefs.GetInt("The Cat_max_page", -1), 2) << "turning back lowers nothing";

        reader = Open(book);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->currentPageIndex, 0);
        EXPECT_EQ(prefs.GetInt("The Cat_max_page", -1), 2) << "reopening on page 1 keeps it";
        reader->TurnPage(3);
        EXPECT_EQ(prefs.GetInt("The Cat_max_page", -1), 3);
    }
}

// The page's picture is a draggable story element: a pointer drag moves it by the pointer's
// movement (the grabbed point stays under the pointer), a tap leaves it in place, and a page turn
// by the scene's buttons puts it back.
TEST_F(Reader, ThePicturePicksUpAndMovesWithThePointerAndAPageTurnPutsItBack) {
    StoryPlayer* reader = Open({"The Cat", 0, 0, {"p0", "p1", "p2"}});
    ASSERT_NE(reader, nullptr);
    auto* picture = static_cast<engine::RectTransform*>(reader->pageIllustration->GetTransform());
    const engine::Vec2 home = picture->AnchoredPosition();
    const auto corners = picture->GetWorldCorners();
    // Grabbed off its centre, a quarter in from its bottom-left corner.
    const engine::Vec2 grab{corners[0].x + (corners[2].x - corners[0].x) / 4,
                            corners[0].y + (corners[2].y - corners[0].y) / 4};
    harness.Click(grab);
    EXPECT_EQ(picture->AnchoredPosition(), home) << "a tap does not move it";

    harness.PointerDown(grab);
    harness.Step();
    const engine::Vec2 begin = grab + engine::Vec2{20, 0};
    harness.PointerMove(begin);
    harness.Step();
    for (int i = 1; i <= 4; ++i) {
        harness.PointerMove(begin + engine::Vec2{30.0f * i, -50.0f * i});
        harness.Step();
    }
    harness.PointerUp(begin + engine::Vec2{120, -200});
    harness.Step();
    EXPECT_NEAR(picture->AnchoredPosition().x, home.x + 120, 0.01f);
    EXPECT_NEAR(picture->AnchoredPosition().y, home.y - 200, 0.01f);

    auto* next = reader->GetTransform()->Find("Controls/NextButton");
    ASSERT_NE(next, nullptr);
    const auto n = static_cast<engine::RectTransform*>(next)->GetWorldCorners();
    harness.Click({(n[0].x + n[2].x) / 2, (n[0].y + n[2].y) / 2});
    EXPECT_EQ(reader->currentPageIndex, 1);
    EXPECT_EQ(picture->AnchoredPosition(), home);
}

}  // namespace
}  // namespace stories::test

// The packaged books: the reader's book is among them, every book names a cover that exists,
// and every page has its clip and names an illustration that exists.
TEST(PackagedBooks, EveryPageHasItsClipAndPicture) {
    engine::testing::Harness harness;
    const std::filesystem::path assets = std::filesystem::path(ZANTH_SOURCE_DIR) / "assets";
    engine::Resources::SetRoot(assets);
    stories::BookObject::RegisterLoaders();
    EXPECT_NE(engine::Resources::Load<stories::BookObject>(stories::StoryPlayerScene::BookPath),
              nullptr);
    int books = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "BookObjects")) {
        if (entry.path().extension() != ".json") continue;
        ++books;
        const auto j = nlohmann::json::parse(std::ifstream(entry.path()));
        const std::string title = j.at("title");
        EXPECT_TRUE(engine::Resources::Exists(j.at("coverImage").get<std::string>())) << title;
        ASSERT_FALSE(j.at("pages").empty()) << title;
        for (size_t i = 0; i < j.at("pages").size(); ++i) {
            EXPECT_TRUE(engine::Resources::Exists(j["pages"][i].at("image").get<std::string>()))
                << title << " page " << i;
            EXPECT_TRUE(engine::Resources::Exists("Stories/" + title + "/" + std::to_string(i)))
                << title << " page " << i;
        }
    }
    EXPECT_GE(books, 4);
    engine::Resources::SetRoot({});
}
