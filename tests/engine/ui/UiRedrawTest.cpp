// A settled screen-space UI is not drawn again until something on it changes; each change shows on
// the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/Offscreen.h"

namespace engine::test {
namespace {

// A 72 x 128 screen: a red panel over the lower half and a label above it, on an overlay canvas.
class UiRedrawTest : public ::testing::Test {
protected:
    // The test body calls this again for each case, so it builds everything anew and reassigns the
    // raw pointers. The harness comes first because the renderer is looked up from its engine, and
    // the context must exist before its target is handed over.
    void SetUp() override {
        harness_ = std::make_unique<Harness>();
        Screen::SetSize(72, 128);
        context_ = OffscreenContext::Create(72, 128);
        ASSERT_NE(context_, nullptr);
        Renderer::Of(harness_->GetEngine()).SetScreenTarget(context_->Target());
        canvas_ = RectTransform::Create("Canvas");
        canvas_->GetSceneObject()->AddComponent<Canvas>();
        group_ = canvas_->GetSceneObject()->AddComponent<CanvasGroup>();
        panel_ = Add<Image>({0, 0, 72, 64});
        panel_->color = {1, 0, 0, 1};
        label_ = Add<Label>({0, 64, 72, 64});
        label_->fontSize = 40;
        label_->color = Color::White();
        label_->text = "";
    }
    // The harness goes first, since its renderer was given the context's target. The raw pointers
    // below are stale from here until SetUp runs again.
    void TearDown() override {
        harness_.reset();
        context_.reset();
    }
    template <class T>
    T* Add(Rect box) {
        RectTransform* rt = RectTransform::Create("Graphic", canvas_);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(box.size());
        rt->SetAnchoredPosition({box.x, box.y});
        return rt->GetSceneObject()->AddComponent<T>();
    }
    [[nodiscard]] bool Drawn() { return Renderer::Of(harness_->GetEngine()).LastFrame().drawn; }
    // White pixels in the label's half.
    int LabelPixels(const Bitmap& b) {
        // Row 0 is the bottom, so rows 64 to 127 are the label's half. Testing red alone works
        // while the red panel stays in the lower half.
        int n = 0;
        for (int y = 64; y < 128; ++y)
            for (int x = 0; x < 72; ++x) n += b.At(x, y).r > 128;
        return n;
    }

    std::unique_ptr<Harness> harness_;
    std::unique_ptr<OffscreenContext> context_;
    RectTransform* canvas_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Image* panel_ = nullptr;
    Label* label_ = nullptr;
};

TEST_F(UiRedrawTest, EachChangeOfASettledScreenIsDrawnOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool(const Bitmap&)> shows;
    };
    // The lambdas reach the members through this, not through copied pointers, so they still work
    // after SetUp has replaced the objects.
    const Case cases[] = {
        {"image colour",
         [&] {
             panel_->color = {0, 0, 1, 1};
         },
         [](const Bitmap& b) { return Near(b.At(36, 32), kBlue); }},
        {"label text", [&] { label_->text = "AB"; },
         [&](const Bitmap& b) { return LabelPixels(b) > 20; }},
        {"canvas group alpha", [&] { group_->SetAlpha(0); },
         [](const Bitmap& b) { return Near(b.At(36, 32), kBlack); }},
        {"rect moved",
         [&] {
             // The panel moves from rows 0-63 to rows 64-127, so (36, 32) must turn black as well
             // as (36, 96) red; a leftover of the old picture would fail.
             panel_->GetTransform()
                 ->GetSceneObject()
                 ->GetComponent<RectTransform>()
                 ->SetAnchoredPosition({0, 64});
         },
         [](const Bitmap& b) { return Near(b.At(36, 32), kBlack) && Near(b.At(36, 96), kRed); }},
        {"panel deactivated", [&] { panel_->GetSceneObject()->SetActive(false); },
         [](const Bitmap& b) { return Near(b.At(36, 32), kBlack); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already been set up once by the framework. Rebuilding it keeps one
        // case's change out of the next one's starting picture.
        TearDown();
        SetUp();
        harness_->Step(3);
        ASSERT_FALSE(Drawn()) << "a settled screen was drawn again";
        // A predicate that already holds would prove nothing about the change, so it must be false
        // first.
        ASSERT_FALSE(c.shows(context_->ReadPixels())) << "shown before the change";
        c.change();
        // A single step, because a change that needs two frames to appear counts as a failure.
        harness_->Step();
        EXPECT_TRUE(Drawn());
        EXPECT_TRUE(c.shows(context_->ReadPixels()));
    }
}

}  // namespace
}  // namespace engine::test
