/*
 * Drives the switcher that shows one of several screen layouts at a time and changes screen when a
 * named element is clicked. Build makes an object with a document and the switcher, Click sends a
 * press through the harness, and Shown reads back which layout is in the document from the index
 * in its title. Later tests cover the start screen's letter index, prepared from a word list in a
 * temporary resource folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dictionary/switcher/Dictionaries.h"
#include "engine/core/Screen.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"
#include "engine/ui/document/VisualElement.h"

namespace dictionary {
namespace {

using engine::Harness;
using engine::LayoutAsset;
using engine::VisualElement;

const std::vector<std::string> kAllNavigation = {
    "Frame-485",   "Frame-459",       "Frame-502", "Arrow-Arrow-Left-LG",
    "Save-Button", "Practice-Button", "Frame-463", "Frame-486"};

// A screen whose "title" label holds its index, with a button for each given name, laid out
// apart from each other so a click hits exactly one.
std::shared_ptr<LayoutAsset> Screen(int index, const std::vector<std::string>& names,
                                    const std::string& extra = "") {
    std::string xml = "<Layout><VisualElement name=\"screen\" style=\"flex-grow: 1;\">";
    xml += "<Label name=\"title\" text=\"" + std::to_string(index) + "\"/>";
    // Four buttons to a row, 270 apart across and 200 down, which leaves gaps of 20 and 50 between
    // boxes of 250 by 150. Button 5, for example, gets left 270 and top 500.
    for (size_t k = 0; k < names.size(); ++k) {
        xml += "<Button name=\"" + names[k] + "\" text=\"" + names[k] +
               "\" style=\"position: absolute; width: 250; height: 150; left: " +
               std::to_string(270 * (k % 4)) + "; top: " + std::to_string(300 + 200 * (k / 4)) +
               ";\"/>";
    }
    xml += extra + "</VisualElement></Layout>";
    auto asset = LayoutAsset::Parse(xml, "screen " + std::to_string(index));
    EXPECT_NE(asset, nullptr);
    return asset;
}

// The start screen's letter-index container, holding two placeholders.
const std::string kIndexContainer =
    "<VisualElement name=\"Frame-512\" style=\"position: absolute; top: 1200; height: 300;\">"
    "<Label name=\"placeholder\" text=\"A\"/><Label text=\"B\"/></VisualElement>";

class DictionariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zanth-dictionaries-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Resources::SetRoot(folder_);
    }
    void TearDown() override {
        // The resource root is reset before the folder goes, so it doesn't point at a deleted
        // folder and no later test inherits it.
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(folder_);
    }

    void WriteWordList(const std::string& text) {
        // Binary mode keeps the line endings of the list as written. The temporary stream closes
        // at the end of the statement, so the file is complete before a switcher reads it.
        std::ofstream(folder_ / "signs-list.txt", std::ios::binary) << text;
    }

    // The switcher on an object with a document, built as a scene builder does.
    Dictionaries* Build(std::vector<std::shared_ptr<LayoutAsset>> screens, bool document = true) {
        harness_.GetEngine().BeginConstruction();
        engine::SceneObject* object = harness_.Create("Dictionaries");
        // Without a document doc_ keeps its earlier value, so Q, Shown and Click must not be used
        // then.
        if (document) doc_ = object->AddComponent<engine::UIDocument>();
        auto* d = object->AddComponent<Dictionaries>();
        // The screens are set before construction ends, so that the switcher has them when it
        // first shows one.
        d->screens = std::move(screens);
        harness_.GetEngine().EndConstruction();
        return d;
    }
    static std::vector<std::shared_ptr<LayoutAsset>> Screens(int count) {
        std::vector<std::shared_ptr<LayoutAsset>> screens;
        for (int i = 0; i < count; ++i)
            screens.push_back(Screen(i, kAllNavigation, i == 0 ? kIndexContainer : ""));
        return screens;
    }

    VisualElement* Q(const std::string& name) { return doc_->RootVisualElement()->Q(name); }
    // The index in the shown screen's title, or -1 when nothing is shown.
    int Shown() {
        auto* title = doc_->RootVisualElement()->Q<engine::TextElement>("title");
        return title ? std::stoi(title->text) : -1;
    }
    void Click(const std::string& name) {
        // Showing a screen replaces the tree, so the layout is brought up to date before the
        // element's box is read. The box is in panel units, and the press needs a screen position.
        doc_->RefreshLayout();
        VisualElement* e = Q(name);
        ASSERT_NE(e, nullptr) << name;
        harness_.Click(doc_->PanelToScreen(e->Layout()).center());
    }

    Harness harness_;
    std::filesystem::path folder_;
    engine::UIDocument* doc_ = nullptr;
};

TEST_F(DictionariesTest, OpensOnTheStartScreenWhereBackDoesNothing) {
    Dictionaries* d = Build(Screens(7));
    EXPECT_EQ(d->CurrentScreen(), 0);
    EXPECT_EQ(Shown(), 0);
    VisualElement* before = Q("screen");
    Click("Arrow-Arrow-Left-LG");
    EXPECT_EQ(d->CurrentScreen(), 0);
    EXPECT_EQ(Q("screen"), before) << "the tree was not rebuilt";
}

TEST_F(DictionariesTest, EachNavigationElementOpensItsScreen) {
    Dictionaries* d = Build(Screens(7));
    struct Step {
        const char* click;
        int shown;
    };
    // Each step starts on the screen the step before it left. The arrow goes to the index one
    // lower, so after Frame-486 opens 6 it gives 5; the other names lead to a fixed index.
    const Step steps[] = {
        {"Frame-485", 1},           {"Frame-486", 6},   {"Arrow-Arrow-Left-LG", 5},
        {"Frame-459", 0},           {"Save-Button", 3}, {"Arrow-Arrow-Left-LG", 2},
        {"Practice-Button", 4},     {"Frame-502", 2},   {"Frame-463", 5},
        {"Arrow-Arrow-Left-LG", 4}, {"Frame-459", 0},
    };
    for (const Step& s : steps) {
        Click(s.click);
        EXPECT_EQ(Shown(), s.shown) << "after " << s.click;
        EXPECT_EQ(d->CurrentScreen(), s.shown) << "after " << s.click;
    }
}

TEST_F(DictionariesTest, TargetsWithoutALayoutAreIgnored) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<LayoutAsset>> screens;
        const char* click;
        int shown;
    };
    std::vector<std::shared_ptr<LayoutAsset>> withGap = Screens(4);
    // Frame-502 leads to index 2, which is in range here but has no layout, so the screen shown
    // must stay.
    withGap[2] = nullptr;
    const Case cases[] = {
        {"past the last of four", Screens(4), "Practice-Button", 0},
        {"far past the last", Screens(4), "Frame-486", 0},
        {"the last of four", Screens(4), "Save-Button", 3},
        {"an empty slot", withGap, "Frame-502", 0},
        {"beside an empty slot", withGap, "Save-Button", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dictionaries* d = Build(c.screens);
        Click(c.click);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(d->CurrentScreen(), c.shown);
        // The object goes at once, so the next case has only its own document to click. doc_ is
        // stale until Build sets it again.
        engine::Engine::DestroyImmediate(d->GetSceneObject());
    }
}

TEST_F(DictionariesTest, OnlyTheNamesOnTheShownScreenNavigate) {
    std::vector<std::shared_ptr<LayoutAsset>> screens = Screens(3);
    // The one button lands in the first place, left 0 to 250, so the later press at x 395, y 375,
    // where screen 0 had Frame-459, meets nothing.
    screens[1] = Screen(1, {"Frame-502"});  // no way home from here
    Build(screens);
    Click("Frame-485");
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Q("Frame-459"), nullptr);
    // Where screen 0's home button was, screen 1 has nothing.
    harness_.Click(doc_->PanelToScreen({270 + 125, 300 + 75, 1, 1}).center());
    EXPECT_EQ(Shown(), 1);
    Click("Frame-502");
    EXPECT_EQ(Shown(), 2);
}

TEST_F(DictionariesTest, WithoutADocumentNothingIsShownOrBroken) {
    Dictionaries* d = Build(Screens(2), /*document=*/false);
    EXPECT_EQ(d->Document(), nullptr);
    EXPECT_EQ(d->CurrentScreen(), 0);
    harness_.Step();
}

TEST_F(DictionariesTest, ShowingTheStartScreenEmptiesTheIndexAndPreparesItsLetters) {
    // The list mixes both line endings, an empty line and stray blanks. Apple and avocado share A,
    // so its five words give four letters.
    WriteWordList("hello\r\nApple\n\n  banana \r\navocado\nThank you\n");
    Dictionaries* d = Build(Screens(2));
    ASSERT_NE(Q("Frame-512"), nullptr);
    EXPECT_EQ(Q("Frame-512")->ChildCount(), 0);
    auto letters = [&] {
        std::vector<std::string> out;
        for (const auto& h : d->LetterHeaders()) {
            EXPECT_TRUE(h->ClassListContains("letter-header"));
            EXPECT_EQ(h->Parent(), nullptr) << "not placed in the screen";
            out.push_back(h->text);
        }
        return out;
    };
    const std::vector<std::string> expected = {"A", "B", "H", "T"};
    EXPECT_EQ(letters(), expected);
    // Weak pointers watch the old elements without keeping them alive, so expired() proves that
    // nothing still owns them after the switch.
    std::weak_ptr<VisualElement> firstContainer = Q("Frame-512")->weak_from_this();
    std::weak_ptr<engine::TextElement> firstHeader = d->LetterHeaders().front();
    Click("Frame-485");
    ASSERT_EQ(Shown(), 1);
    EXPECT_TRUE(firstContainer.expired()) << "nothing of the earlier screen survives";
    Click("Frame-459");
    ASSERT_EQ(Shown(), 0);
    EXPECT_EQ(Q("Frame-512")->ChildCount(), 0) << "the fresh clone's index is emptied again";
    EXPECT_EQ(letters(), expected);
    EXPECT_TRUE(firstHeader.expired()) << "the letters are prepared anew";
}

TEST_F(DictionariesTest, TheIndexStepStopsQuietlyWithoutItsContainerOrWordList) {
    struct Case {
        const char* what;
        bool wordList;
        bool container;
        int childrenLeft;
    };
    // The container is emptied only if there is a word list: without one its two placeholders
    // stay. Without a container no letters are prepared, even though the list has two, and
    // childrenLeft isn't looked at.
    const Case cases[] = {
        {"no word list", false, true, 2},
        {"no container", true, false, 0},
        {"both", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder_ / "signs-list.txt");
        if (c.wordList) WriteWordList("apple\nbear\n");
        // The log is cleared so that the check at the end sees this case's entries alone: a
        // missing list or container must not be reported.
        harness_.Logs().Clear();
        std::vector<std::shared_ptr<LayoutAsset>> screens = {
            Screen(0, kAllNavigation, c.container ? kIndexContainer : "")};
        Dictionaries* d = Build(screens);
        EXPECT_EQ(Shown(), 0);
        if (c.container) {
            EXPECT_EQ(Q("Frame-512")->ChildCount(), c.childrenLeft);
        }
        EXPECT_EQ(d->LetterHeaders().size(), c.wordList && c.container ? 2u : 0u);
        EXPECT_TRUE(harness_.Logs().Entries().empty());
        engine::Engine::DestroyImmediate(d->GetSceneObject());
    }
}

}  // namespace
}  // namespace dictionary
