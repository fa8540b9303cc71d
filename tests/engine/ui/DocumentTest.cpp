/*
 * Loads layout markup into a UIDocument and checks queries, layout, style order, clicks, cloning
 * and error reports. The fixture parses one page, gives it to a document on the test screen and
 * refreshes the layout; its tests then find elements by name and read their rectangles or click
 * them. Panel coordinates run down from the top left, so clicks are converted to screen points
 * first. The tests after the fixture's need no document and feed the parsers directly, with
 * broken, excessive and valid input.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/StyleSheet.h"
#include "engine/ui/document/UIDocument.h"
#include "tests/engine/ui/UiScene.h"

namespace engine::test {
namespace {

// The names and numbers here are what the tests below rely on. The button carries both a class
// rule of height 50 and a name rule of height 100, the spacer takes what the row leaves, and the
// hidden element has a height that must not count.
constexpr const char* kPage = R"(
<Layout>
  <Style>
    /* classes first, names win over them */
    .page { padding: 20; background-color: #102030; color: #00ff00; }
    .title { font-size: 64; }
    .tall { height: 50; }
    #Continue-Button { height: 100; }
  </Style>
  <VisualElement name="page" class="page" style="flex-grow: 1;">
    <Label name="title" class="title" text="Welcome"/>
    <VisualElement name="card" style="height: 300; flex-direction: row;">
      <Button name="Continue-Button" class="tall" text="Continue" style="width: 400;"/>
      <VisualElement name="spacer" style="flex-grow: 1;"/>
      <Label name="note" text="x" style="width: 100;"/>
    </VisualElement>
    <VisualElement name="hidden" style="display: none; height: 500;"/>
    <Button name="Skip-Tutorial-Button" text="Skip" style="height: 80;"/>
  </VisualElement>
</Layout>)";

// A document over the 720 x 1280 screen: its panel is 1080 x 1920 units (2/3 pixel each).
class DocumentTest : public UiScene {
protected:
    // The base class goes first, as it sets up the scene used here. The assert stops a failed
    // parse before the asset is used, and the final refresh is what lets tests read rectangles at
    // once.
    void SetUp() override {
        UiScene::SetUp();
        asset_ = LayoutAsset::Parse(kPage, "page");
        ASSERT_NE(asset_, nullptr);
        doc_ = harness_.Create("Document")->AddComponent<UIDocument>();
        doc_->SetSourceAsset(asset_);
        // The root outlives a change of source asset, so Q keeps working after a test sets another
        // one.
        root_ = doc_->RootVisualElement();
        doc_->RefreshLayout();
    }
    VisualElement* Q(const char* name) { return root_->Q(name); }
    // Clicks the screen point under a panel point.
    void ClickPanel(Vec2 p) { harness_.Click({p.x * 2 / 3, 1280 - p.y * 2 / 3}); }
    // The name must exist and its layout must be current, since the rectangle is read straight
    // from the element.
    void ClickCentre(const char* name) { ClickPanel(Q(name)->Layout().center()); }

    std::shared_ptr<LayoutAsset> asset_;
    UIDocument* doc_ = nullptr;
    VisualElement* root_ = nullptr;
};

TEST_F(DocumentTest, QueriesFindElementsByNameAtAnyDepth) {
    ASSERT_NE(Q("Continue-Button"), nullptr);
    EXPECT_STREQ(Q("Continue-Button")->TypeName(), "Button");
    EXPECT_NE(root_->Q<ButtonElement>("Skip-Tutorial-Button"), nullptr);
    EXPECT_EQ(root_->Q<ButtonElement>("title"), nullptr);  // a label
    EXPECT_EQ(root_->Q<TextElement>("title")->text, "Welcome");
    EXPECT_EQ(Q("missing"), nullptr);
    EXPECT_EQ(Q("card")->Q("note")->Parent(), Q("card"));
    EXPECT_EQ(root_->QueryByClass("tall").size(), 1u);
}

TEST_F(DocumentTest, ElementsFlowInColumnsAndRowsInsideThePadding) {
    // Text height depends on the font, so it is measured with the title's size of 64 instead of
    // being written as a number.
    float titleH = UiText::Measure("Welcome", 64, false).y;
    EXPECT_EQ(Q("page")->Layout(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(Q("title")->Layout(), (Rect{20, 20, 1040, titleH}));
    EXPECT_EQ(Q("card")->Layout(), (Rect{20, 20 + titleH, 1040, 300}));
    // The name rule fixes this height at 100, while the spacer and the note, which set none,
    // stretch to the card's 300.
    EXPECT_EQ(Q("Continue-Button")->Layout(), (Rect{20, 20 + titleH, 400, 100}));
    // The card is 1080 - 2 * 20 = 1040 wide. Taking off 400 and 100 leaves 540 for the spacer,
    // which starts at 20 + 400 = 420.
    EXPECT_EQ(Q("spacer")->Layout(), (Rect{420, 20 + titleH, 540, 300}));
    EXPECT_EQ(Q("note")->Layout(), (Rect{960, 20 + titleH, 100, 300}));
    // The hidden element takes no space.
    EXPECT_EQ(Q("Skip-Tutorial-Button")->Layout().y, 20 + titleH + 300);
}

TEST_F(DocumentTest, StylesCascadeFromSheetsToInlineToCode) {
    const ResolvedStyle& title = Q("title")->Resolved();
    EXPECT_EQ(title.fontSize, 64);
    EXPECT_EQ(title.color, (Color{0, 1, 0, 1}));  // inherited from the page
    EXPECT_EQ(Q("page")->Resolved().backgroundColor, Color::FromRGBA8(0x10, 0x20, 0x30));
    EXPECT_EQ(Q("Continue-Button")->Resolved().height.value, 100);  // name rule over class rule
    // No rule in the page sets the alignment, so this value comes with the button element itself.
    EXPECT_EQ(Q("Continue-Button")->Resolved().textAlign, TextAlign::Center);
    // A style set from code beats the name rule's 100, but the rectangle changes only with the
    // next refresh.
    Q("Continue-Button")->style.height = StyleLength::Px(10);
    doc_->RefreshLayout();
    EXPECT_EQ(Q("Continue-Button")->Layout().height, 10);
}

TEST_F(DocumentTest, AClickRunsTheHandlersOfTheInnermostElementThatHasAny) {
    std::vector<std::string> log;
    Q("card")->RegisterClick([&] { log.push_back("card"); });
    Q("Continue-Button")->RegisterClick([&] { log.push_back("continue"); });
    Q("Continue-Button")->RegisterClick([&] { log.push_back("continue again"); });
    // Both handlers of the button run, in the order they were registered, and the card's does not:
    // the click stops at the first element that has any.
    ClickCentre("Continue-Button");
    EXPECT_EQ(log, (std::vector<std::string>{"continue", "continue again"}));
    log.clear();
    // The spacer has no handler, so the click climbs to its parent, the card.
    ClickCentre("spacer");
    ClickCentre("title");  // neither it nor a parent has a handler
    EXPECT_EQ(log, (std::vector<std::string>{"card"}));
}

TEST_F(DocumentTest, HiddenElementsNeitherPickNorTakeSpace) {
    int clicks = 0;
    Q("card")->RegisterClick([&] { ++clicks; });
    // Taken while the card is visible, so that the same point can be clicked before and after it
    // is hidden.
    Vec2 cardCentre = Q("card")->Layout().center();
    Q("card")->SetDisplay(false);
    ClickPanel(cardCentre);
    EXPECT_EQ(clicks, 0);
    doc_->RefreshLayout();
    // Without the card's 300 units the button moves up to directly below the title.
    EXPECT_EQ(Q("Skip-Tutorial-Button")->Layout().y, Q("card")->Layout().y);
    Q("card")->SetDisplay(true);
    ClickPanel(cardCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DocumentTest, ADocumentTakesPressesBeforeTheCanvasesBelowIt) {
    int canvasClicks = 0, docClicks = 0;
    // This canvas button covers the whole screen, so whatever the document does not take must end
    // up here.
    Graphic("Under", {0, 0, 720, 1280})
        ->GetSceneObject()
        ->AddComponent<Button>()
        ->onClick.Subscribe([&] { ++canvasClicks; });
    auto small = LayoutAsset::Parse(
        R"(<Layout><Button name="b" style="position: absolute; left: 0; top: 0; width: 300; height: 300;"/></Layout>)");
    doc_->SetSourceAsset(small);
    Q("b")->RegisterClick([&] { ++docClicks; });
    // The first point lies inside the 300 x 300 element and goes to the document. The second is
    // far outside it and falls through to the canvas, which makes one click each.
    ClickPanel({150, 150});
    ClickPanel({900, 1500});  // nothing of the document there
    EXPECT_EQ(docClicks, 1);
    EXPECT_EQ(canvasClicks, 1);
    doc_->sortingOrder = -1;  // now below the canvas
    ClickPanel({150, 150});
    EXPECT_EQ(docClicks, 1);
    EXPECT_EQ(canvasClicks, 2);
}

TEST_F(DocumentTest, ClonesAreIndependentTreesThatReplaceEachOther) {
    int oldClicks = 0, newClicks = 0;
    Q("Continue-Button")->RegisterClick([&] { ++oldClicks; });
    // A weak pointer leaves ownership with the tree, so it expires only if Clear really lets the
    // old page go.
    std::weak_ptr<VisualElement> old = Q("page")->weak_from_this();
    root_->Clear();
    root_->Add(asset_->CloneTree());
    EXPECT_TRUE(old.expired());
    Q("Continue-Button")->RegisterClick([&] { ++newClicks; });
    // The fresh elements need a layout before ClickCentre can aim at one.
    doc_->RefreshLayout();
    ClickCentre("Continue-Button");
    EXPECT_EQ(oldClicks, 0);
    EXPECT_EQ(newClicks, 1);
}

TEST(LayoutAsset, BadInputIsReportedAndTheRestKept) {
    Harness h;
    // The unclosed Label makes the markup itself invalid, so there is no asset at all, and the
    // error names the layout.
    EXPECT_EQ(LayoutAsset::Parse("<Layout><Label></Layout>", "broken"), nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "broken"));
    // Well-formed markup survives its mistakes: the unknown property is dropped while width stays
    // in the same rule, and the unknown tag still yields an element that can be found by name.
    auto asset = LayoutAsset::Parse(
        R"(<Layout><Style>.a { colour: red; width: 10; }</Style><Widget name="w" class="a" style="height: tall;"/></Layout>)",
        "lenient");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "colour"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "height: tall"));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "<Widget>"));
    auto tree = asset->CloneTree();
    VisualElement* w = tree->Q("w");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(asset->Sheet()->Rules().size(), 1u);
    EXPECT_EQ(asset->Sheet()->Rules()[0].style.width, StyleLength::Px(10));
}

// Elements nest at most 64 deep: a deeper layout is refused with a clear
// error instead of overflowing the stack while it is read, built, laid out or destroyed; one at
// the limit still loads whole.
TEST(LayoutAsset, ALayoutNestedTooDeepIsRefused) {
    // Builds a chain of elements, each the only child of the one before, named e0 for the
    // outermost up to e(depth - 1).
    auto nested = [](int depth) {
        std::string xml = "<Layout>";
        for (int i = 0; i < depth; ++i)
            xml += "<VisualElement name=\"e" + std::to_string(i) + "\">";
        for (int i = 0; i < depth; ++i) xml += "</VisualElement>";
        return xml + "</Layout>";
    };
    Harness h;
    EXPECT_EQ(LayoutAsset::Parse(nested(20000), "deep"), nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "Layout 'deep' nests elements deeper than"));

    // The enclosing Layout tag does not count towards the limit. Names start at 0, so finding e63
    // proves that all 64 levels were built.
    auto asset = LayoutAsset::Parse(nested(64), "deepest");
    ASSERT_NE(asset, nullptr);
    auto tree = asset->CloneTree();
    EXPECT_NE(tree->Q("e63"), nullptr);
}

TEST(ElementStyle, ColoursParseInEveryWrittenForm) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // Alpha is a byte in the hex form, where 80 means 128 / 255, but a fraction in rgba(), whose
    // other channels run to 255. An empty optional marks text that must be refused, such as a
    // wrong number of digits or channels.
    const Case cases[] = {
        {"#f00", Color{1, 0, 0, 1}},
        {"#00ff0080", Color{0, 1, 0, 128.0f / 255}},
        {"rgba(0, 0, 255, 0.5)", Color{0, 0, 1, 0.5f}},
        {"rgb(255,255,255)", Color::White()},
        {"transparent", Color::Clear()},
        {"#12", std::nullopt},
        {"rgb(1,2)", std::nullopt},
        {"chartreuse", std::nullopt},
    };
    for (const Case& c : cases) {
        auto parsed = ElementStyle::ParseColor(c.text);
        // Stops the test on a mismatch, so the expected colour can be dereferenced below whenever
        // parsing succeeded.
        ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (parsed) {
            EXPECT_NEAR(parsed->r, c.color->r, 1e-4f) << c.text;
            EXPECT_NEAR(parsed->a, c.color->a, 1e-4f) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine::test
