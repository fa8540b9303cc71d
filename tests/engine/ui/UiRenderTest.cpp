/*
 * Renders UI components into a small offscreen target and checks single pixels or counts of lit
 * ones. The fixture ties a harness, an offscreen context and an overlay canvas together; Add()
 * places a component by its box, and Frame() steps the engine once and reads the picture back.
 * Tests therefore set their state first and then call Frame(). Bitmap rows count from the bottom,
 * as canvas positions do, while document styles place boxes from the top.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"
#include "tests/engine/render/Offscreen.h"

namespace engine::test {
namespace {

// A 72 x 128 screen drawn offscreen, with an overlay canvas at scale 1 (units are pixels).
class UiRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 72, kHeight = 128;

    // The renderer belongs to the harness's engine and draws into the context's target, so both
    // must exist before SetScreenTarget.
    void SetUp() override {
        harness_ = std::make_unique<Harness>();
        Screen::SetSize(kWidth, kHeight);
        context_ = OffscreenContext::Create(kWidth, kHeight);
        ASSERT_NE(context_, nullptr);
        Renderer::Of(harness_->GetEngine()).SetScreenTarget(context_->Target());
        canvas_ = RectTransform::Create("Canvas");
        canvas_->GetSceneObject()->AddComponent<Canvas>();
    }
    // Reverse order of use: the engine that draws into the target ends before the context that
    // provides it.
    void TearDown() override {
        harness_.reset();
        context_.reset();
    }

    // Anchors and pivot at the bottom-left corner make the box's x and y plain offsets from the
    // parent's corner. Without a parent that is the canvas.
    template <class T>
    T* Add(Rect box, Transform* parent = nullptr) {
        RectTransform* rt = RectTransform::Create("Graphic", parent ? parent : canvas_);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(box.size());
        rt->SetAnchoredPosition({box.x, box.y});
        return rt->GetSceneObject()->AddComponent<T>();
    }

    Bitmap Frame() {
        harness_->Step();
        return context_->ReadPixels();
    }

    std::unique_ptr<Harness> harness_;
    std::unique_ptr<OffscreenContext> context_;
    RectTransform* canvas_ = nullptr;
};

TEST_F(UiRenderTest, FilledImagesDrawOnlyTheirFilledPart) {
    // The expected colours belong to four sample points, one in each quarter of the 72 x 64 image:
    // x is 12 or 60, y is 10 or 54.
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        Rgba8 leftBottom, rightBottom, leftTop, rightTop;
    };
    // Half of 72 is 36, so a fill from the left covers x 12 but not x 60. Clockwise from the
    // bottom, half a turn sweeps through the left side; from the right it sweeps through the
    // bottom, which lights both lower samples.
    const Case cases[] = {
        {"horizontal half from the left", FillMethod::Horizontal, 0, kRed, kBlack, kRed, kBlack},
        {"vertical half from the top", FillMethod::Vertical, 1, kBlack, kBlack, kRed, kRed},
        {"radial half from the bottom, clockwise", FillMethod::Radial360, 0, kRed, kBlack, kRed,
         kBlack},
        {"radial half from the right, clockwise", FillMethod::Radial360, 1, kRed, kRed, kBlack,
         kBlack},
    };
    auto* image = Add<Image>({0, 0, 72, 64});
    // The sprite is white so that the image's colour alone decides what is drawn.
    image->sprite = Sprite::Solid(Color::White(), 4, 4);
    image->color = {1, 0, 0, 1};
    image->type = ImageType::Filled;
    image->SetFillAmount(0.5f);
    for (const Case& c : cases) {
        // The same image is changed in place, so a mesh kept from the previous case would show up
        // as wrong samples.
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        Bitmap frame = Frame();
        EXPECT_TRUE(Near(frame.At(12, 10), c.leftBottom)) << c.name;
        EXPECT_TRUE(Near(frame.At(60, 10), c.rightBottom)) << c.name;
        EXPECT_TRUE(Near(frame.At(12, 54), c.leftTop)) << c.name;
        EXPECT_TRUE(Near(frame.At(60, 54), c.rightTop)) << c.name;
        EXPECT_TRUE(Near(frame.At(36, 100), kBlack)) << c.name;  // above the image
    }
}

TEST_F(UiRenderTest, RawImagesShowTheirUvRectangleMirroredWhenNegative) {
    Bitmap pixels(2, 1);
    pixels.Set(0, 0, kRed);
    pixels.Set(1, 0, kGreen);
    auto texture = std::make_shared<Texture2D>(pixels);
    // With point filtering the two texels fill 36 columns apiece without blending, so x 10 and x
    // 60 show pure colours.
    texture->filterMode = FilterMode::Point;
    auto* raw = Add<RawImage>({0, 64, 72, 64});
    raw->texture = texture;
    Bitmap plain = Frame();
    EXPECT_TRUE(Near(plain.At(10, 96), kRed));
    EXPECT_TRUE(Near(plain.At(60, 96), kGreen));
    // A width of -1 starting at 1 runs u from 1 down to 0. At x 10, u is about 0.85, which lies in
    // the green texel.
    raw->uvRect = {1, 0, -1, 1};
    Bitmap mirrored = Frame();
    EXPECT_TRUE(Near(mirrored.At(10, 96), kGreen));
    EXPECT_TRUE(Near(mirrored.At(60, 96), kRed));
}

TEST_F(UiRenderTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
    RectTransform* panel = RectTransform::Create("Panel", canvas_);
    auto* group = panel->GetSceneObject()->AddComponent<CanvasGroup>();
    // Half of red 255 over the black background gives about 128.
    group->SetAlpha(0.5f);
    auto* faded = Add<Image>({0, 0, 36, 64}, panel);
    faded->color = {1, 0, 0, 1};
    // The mask covers x 36-71 and y 0-31. Its child is twice as high, so y 16 is inside both while
    // y 48 is inside the child only.
    auto* mask = Add<RectMask2D>({36, 0, 36, 32});
    auto* clipped = Add<Image>({0, 0, 36, 64}, mask->GetTransform());
    clipped->color = {0, 0, 1, 1};
    Bitmap frame = Frame();
    EXPECT_TRUE(Near(frame.At(18, 32), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(54, 16), kBlue));
    EXPECT_TRUE(Near(frame.At(54, 48), kBlack));  // outside the mask
}

TEST_F(UiRenderTest, LabelsAndDocumentsDrawThroughTheRenderModule) {
    auto* label = Add<Label>({0, 0, 72, 64});
    label->text = "HH";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleCenter;
    auto* doc = harness_->Create("Document")->AddComponent<UIDocument>();
    // At constant pixel size the style's lengths are screen pixels: a 32 high box at top 0 fills
    // rows 96 to 127. Row 80 lies between it and the label and must stay black.
    doc->scaleMode = CanvasScaleMode::ConstantPixelSize;
    doc->SetSourceAsset(LayoutAsset::Parse(
        R"(<Layout><VisualElement style="position: absolute; left: 0; top: 0; width: 72; height: 32; background-color: #0000ff;"/></Layout>)"));
    Bitmap frame = Frame();
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 72; ++x) lit += frame.At(x, y).r > 128;
    EXPECT_GT(lit, 50) << "the label's glyphs";
    EXPECT_TRUE(Near(frame.At(36, 120), kBlue)) << "the document's box at the screen's top";
    EXPECT_TRUE(Near(frame.At(36, 80), kBlack));
}

// A label or document text of any length lays out and draws: its text is cut to what the font
// library is given, the cut is logged, and the frames go on.
TEST_F(UiRenderTest, HugeTextsAreClippedAndTheFramesGoOn) {
    // The loop stops at the first multiple of five bytes that reaches 9 MiB, which is 9437185
    // bytes.
    std::string huge;
    while (huge.size() < (9u << 20)) huge += "word ";
    auto* wrapped = Add<Label>({0, 0, 72, 64});
    wrapped->text = huge;
    wrapped->fontSize = 12;
    auto* line = Add<Label>({0, 64, 72, 64});
    // 65536 letters without a space, and wrapping off, make one very long line.
    line->text = std::string(64 << 10, 'H');
    line->wrap = false;
    auto* doc = harness_->Create("Document")->AddComponent<UIDocument>();
    doc->scaleMode = CanvasScaleMode::ConstantPixelSize;
    doc->SetSourceAsset(LayoutAsset::Parse(
        "<Layout><Label name=\"page\" style=\"width: 72; font-size: 10;\"/></Layout>"));
    // The element comes from the parsed asset, so it can only be looked up and given its text
    // after SetSourceAsset.
    doc->RootVisualElement()->Q<TextElement>("page")->text = huge;

    // Several frames run before the one that is checked, so a failure that only follows the first
    // layout is caught too.
    for (int frame = 0; frame < 3; ++frame) (void)Frame();
    Bitmap frame = Frame();
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 72; ++x) lit += frame.At(x, y).r > 128;
    EXPECT_GT(lit, 20) << "the wrapped label's glyphs";
    EXPECT_TRUE(harness_->Logs().Contains(LogLevel::Warning, "characters; showing the first"));

    const Vec2 size = line->PreferredSize();
    EXPECT_GT(size.x, 0);
    EXPECT_LE(size.x, 8192);
    // The cut text is 4095 letters and an ellipsis, 4096 characters in all. The ellipsis takes
    // three bytes in UTF-8 but counts as one character.
    EXPECT_EQ(size, UiText::Measure(std::string(4095, 'H') + "\xE2\x80\xA6", 32, false));
}

TEST_F(UiRenderTest, CameraCanvasesDrawThroughTheirCamera) {
    SceneObject* camObject = harness_->Create("Camera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = {0, 0, 0, 1};
    RectTransform* rt = RectTransform::Create("Camera canvas");
    auto* canvas = rt->GetSceneObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // The canvas goes through one frame with its camera before it gets a child, so the image is
    // added to a canvas that is already running.
    harness_->Step();
    // The image covers the left 36 of 72 columns. The fixture's overlay canvas is empty, so green
    // at x 10 can only come through the camera canvas.
    auto* image = Add<Image>({0, 0, 36, 128}, rt);
    image->color = {0, 1, 0, 1};
    Bitmap frame = Frame();
    EXPECT_TRUE(Near(frame.At(10, 64), kGreen));
    EXPECT_TRUE(Near(frame.At(60, 64), kBlack));
}

}  // namespace
}  // namespace engine::test
