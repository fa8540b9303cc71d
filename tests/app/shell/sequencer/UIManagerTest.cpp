/*
 * Runs the page sequencer on small generated layouts and drives it with real clicks, checking
 * which page the document holds after each one. Every page carries its index in a title label, so
 * a test can compare what is on screen with the index the sequencer reports. Build must come first
 * in each test, because it creates the sequencer and sets the document pointer the other helpers
 * use. The cases cover moving on, skipping, pages that lack some buttons, missing layouts, a
 * missing document, and the button that loads the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/sequencer/UIManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"
#include "engine/ui/document/VisualElement.h"

namespace shell {
namespace {

using engine::Harness;
using engine::LayoutAsset;
using engine::VisualElement;

// The order fixes each button's place through Slot, so reordering the names moves the buttons on
// every page.
const std::vector<std::string> kAll = {"Continue-Button", "tapRectangle", "Skip-Tutorial-Button",
                                       "Level-Button"};

// A name outside kAll would get the slot after the last one, here 4.
int Slot(const std::string& name) {
    return static_cast<int>(std::find(kAll.begin(), kAll.end(), name) - kAll.begin());
}

// A page whose "title" label holds its index, with a button for each given name; each name has
// its own place on every page, apart from the others, so a click hits exactly one.
std::shared_ptr<LayoutAsset> Page(int index, const std::vector<std::string>& names = kAll) {
    std::string xml = "<Layout><VisualElement name=\"page\" style=\"flex-grow: 1;\">";
    xml += "<Label name=\"title\" text=\"" + std::to_string(index) + "\"/>";
    // The place comes from Slot and not from k, so a button sits at the same spot on a page with
    // fewer names. tapRectangle has slot 1 and spans 500 to 650 from the top; the next slot starts
    // at 700, leaving a gap of 50.
    for (size_t k = 0; k < names.size(); ++k) {
        xml += "<Button name=\"" + names[k] + "\" text=\"" + names[k] +
               "\" style=\"position: absolute; width: 300; height: 150; left: 20; top: " +
               std::to_string(300 + 200 * Slot(names[k])) + ";\"/>";
    }
    xml += "</VisualElement></Layout>";
    auto asset = LayoutAsset::Parse(xml, "page " + std::to_string(index));
    // An EXPECT, because ASSERT can't be used in a function that returns a value.
    EXPECT_NE(asset, nullptr);
    return asset;
}

std::vector<std::shared_ptr<LayoutAsset>> Pages(int count) {
    std::vector<std::shared_ptr<LayoutAsset>> pages;
    for (int i = 0; i < count; ++i) pages.push_back(Page(i));
    return pages;
}

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetSize(720, 1280); }

    // The sequencer on an object with a document, built as a scene builder does; `before` is put
    // in the document first, standing for what it showed until now.
    UIManager* Build(std::vector<std::shared_ptr<LayoutAsset>> pages, bool document = true,
                     std::shared_ptr<VisualElement> before = nullptr) {
        harness_.GetEngine().BeginConstruction();
        engine::SceneObject* object = harness_.Create("Tutorial");
        if (document) doc_ = object->AddComponent<engine::UIDocument>();
        auto* m = object->AddComponent<UIManager>();
        m->screens = std::move(pages);
        harness_.GetEngine().EndConstruction();
        // Goes through doc_, so passing `before` requires document to be true.
        if (before) doc_->RootVisualElement()->Add(before);
        harness_.Step();
        return m;
    }

    VisualElement* Q(const std::string& name) { return doc_->RootVisualElement()->Q(name); }
    // The index in the shown page's title, or -1 when no page is shown.
    int Shown() {
        auto* title = doc_->RootVisualElement()->Q<engine::TextElement>("title");
        return title ? std::stoi(title->text) : -1;
    }
    void Click(const std::string& name) {
        // The element's box is read just below, so the layout has to be brought up to date first,
        // above all after a page change.
        doc_->RefreshLayout();
        VisualElement* e = Q(name);
        ASSERT_NE(e, nullptr) << name;
        harness_.Click(doc_->PanelToScreen(e->Layout()).center());
    }

    Harness harness_;
    engine::UIDocument* doc_ = nullptr;
};

TEST_F(UIManagerTest, StartsOnTheFirstPageAndAdvancesOneAtATimeUpToTheLast) {
    UIManager* m = Build(Pages(3));
    EXPECT_EQ(m->CurrentScreen(), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(doc_->RootVisualElement()->ChildCount(), 1);
    struct Step {
        const char* click;
        int shown;
    };
    const Step steps[] = {
        {"Continue-Button", 1}, {"tapRectangle", 2}, {"Continue-Button", 2}, {"tapRectangle", 2}};
    for (const Step& s : steps) {
        // A weak pointer, so the check does not itself keep the page alive: expiry shows that the
        // old page was freed and not merely detached. It is taken before the click, as is `moves`,
        // which compares against the page still showing.
        std::weak_ptr<VisualElement> before = Q("page")->weak_from_this();
        bool moves = s.shown != m->CurrentScreen();
        Click(s.click);
        EXPECT_EQ(Shown(), s.shown) << "after " << s.click;
        EXPECT_EQ(m->CurrentScreen(), s.shown) << "after " << s.click;
        EXPECT_EQ(doc_->RootVisualElement()->ChildCount(), 1) << "the old page is removed";
        EXPECT_EQ(before.expired(), moves) << "a page left is gone; the last page stays as it was";
    }
}

// The second press starts on the last page and must leave it there.
TEST_F(UIManagerTest, SkipShowsTheLastPageAtOnce) {
    UIManager* m = Build(Pages(3));
    Click("Skip-Tutorial-Button");
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(m->CurrentScreen(), 2);
    Click("Skip-Tutorial-Button");
    EXPECT_EQ(Shown(), 2);
}

TEST_F(UIManagerTest, APageOnlyActsOnTheNamesItHas) {
    // Page 1 has just the skip button, at 700 to 850 from the top, so a click at (170, 575), the
    // middle of page 0's tap area, hits no button. Skipping from page 1 passes over page 2 and
    // lands on page 3, which has no buttons at all.
    std::vector<std::shared_ptr<LayoutAsset>> pages = {
        Page(0, {"tapRectangle"}), Page(1, {"Skip-Tutorial-Button"}), Page(2), Page(3, {})};
    UIManager* m = Build(pages);
    EXPECT_EQ(Q("Continue-Button"), nullptr);
    Click("tapRectangle");
    EXPECT_EQ(Shown(), 1);
    // Where the first page's tap area was, the second page has nothing that acts.
    harness_.Click(doc_->PanelToScreen({20 + 150, 300 + 200 * 1 + 75, 1, 1}).center());
    EXPECT_EQ(Shown(), 1);
    Click("Skip-Tutorial-Button");
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(m->CurrentScreen(), 3);
}

TEST_F(UIManagerTest, PagesThatCannotBeShownLeaveTheDocumentAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<LayoutAsset>> pages;
    };
    const Case cases[] = {
        {"no pages", {}},
        {"a first slot without a layout", {nullptr, Page(1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This shared pointer keeps the element alive for the whole pass, so comparing addresses
        // below is sound even if the document had dropped it.
        auto before = std::make_shared<VisualElement>();
        before->name = "before";
        UIManager* m = Build(c.pages, true, before);
        EXPECT_EQ(m->CurrentScreen(), 0);
        ASSERT_EQ(doc_->RootVisualElement()->ChildCount(), 1);
        EXPECT_EQ(Q("before"), before.get());
        EXPECT_EQ(Q("page"), nullptr);
        // For both lists -1 and 2 are out of range, while 0 is either missing or a null layout.
        for (int index : {-1, 0, 2}) m->LoadScreen(index);
        EXPECT_EQ(Q("before"), before.get()) << "only an existing layout replaces the page";
        // Removes this pass's sequencer and document before the next Build, which points doc_ at a
        // new document.
        engine::Engine::DestroyImmediate(m->GetSceneObject());
    }
}

// Index 1 does have a layout, yet CurrentScreen stays 0: the index does not move when there is no
// document to show the page in. doc_ remains null here, so Q, Shown and Click cannot be used.
TEST_F(UIManagerTest, WithoutADocumentNothingIsShownOrBroken) {
    UIManager* m = Build(Pages(2), /*document=*/false);
    EXPECT_EQ(m->Document(), nullptr);
    m->LoadScreen(1);
    EXPECT_EQ(m->CurrentScreen(), 0);
    harness_.Step();
}

TEST_F(UIManagerTest, LevelButtonReplacesEveryLoadedSceneWithTheGameInTheBackground) {
    harness_.RegisterScene("GameScreen", [](engine::Scene& s) { s.CreateObject("Game"); });
    harness_.RegisterScene("Other", [](engine::Scene& s) { s.CreateObject("Other"); });
    engine::SceneManager& scenes = harness_.GetEngine().Scenes();
    // Loaded additively beside the sequencer's own scene, to show that the game replaces all
    // loaded scenes and not just that one.
    scenes.LoadScene("Other", engine::LoadSceneMode::Additive);
    UIManager* m = Build(Pages(2));
    // The load destroys the sequencer, so `m` must not be used afterwards; the Ref can still be
    // asked and then gives null.
    engine::Ref<UIManager> sequencer(m);
    Click("Level-Button");
    EXPECT_FALSE(scenes.IsLoaded("GameScreen")) << "a background load finishes on a later frame";
    ASSERT_TRUE(harness_.StepUntil([&] { return scenes.IsLoaded("GameScreen"); }, 10));
    harness_.Step();
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_FALSE(scenes.IsLoaded("Other"));
    EXPECT_EQ(sequencer.Get(), nullptr) << "the sequencer's scene was replaced too";
    // Pressing the button leaves the selected-level preference unwritten when it was never set.
    EXPECT_FALSE(harness_.Prefs().HasKey("last_selected_level"));
}

}  // namespace
}  // namespace shell
