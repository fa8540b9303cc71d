/*
 * Drags a card over a page with simulated touches and checks where it ends up, which offset it
 * keeps and when its animator trigger is set. Build lays out canvas, page and card and must run
 * before the other helpers, which use the pointers it stores. Drag then sends a whole gesture
 * through the harness, one frame per event, and Card reads the result in page coordinates. The
 * last test builds its own objects and calls the handlers directly, to cover parents on which a
 * drag cannot be worked out.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/stories/drag/DraggableUI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace stories {
namespace {

using engine::Harness;
using engine::RectTransform;
using engine::Vec2;

// A 720 x 1280 screen whose canvas is laid out in pixels. A 400 x 400 page sits at (100, 100);
// on it a 100 x 100 card with its pivot at its centre, its box from (150, 150) to (250, 250) on
// the screen.
class DraggableUITest : public ::testing::Test {
protected:
    // Fields such as the render mode and the camera are set between BeginConstruction and
    // EndConstruction, so they are in place before the creation hooks run. The closing step gives
    // the layout a frame before the first touch.
    void Build(engine::RenderMode mode, bool withAnimator = true) {
        engine::Screen::SetSize(720, 1280);
        harness_.GetEngine().BeginConstruction();
        canvasRect_ = RectTransform::Create("Canvas");
        auto* canvas = canvasRect_->GetSceneObject()->AddComponent<engine::Canvas>();
        canvas->renderMode = mode;
        if (mode != engine::RenderMode::ScreenSpaceOverlay) {
            engine::SceneObject* camObject = harness_.Create("Camera");
            // Off the origin on every axis, so a conversion that ignored the camera's position
            // would show up in the card's place.
            camObject->GetTransform()->SetPosition({3, -2, -10});
            canvas->worldCamera = camObject->AddComponent<engine::Camera>();
        }
        page_ = Box("Page", {100, 100, 400, 400}, canvasRect_, {0, 0});
        // With a centred pivot the anchored position is the card's centre: (100, 100) on the page,
        // (200, 200) on an overlay screen.
        card_ = Box("Card", {100, 100, 100, 100}, page_, {0.5f, 0.5f});
        card_->GetSceneObject()->AddComponent<engine::Image>();
        if (withAnimator) animator_ = card_->GetSceneObject()->AddComponent<engine::Animator>();
        drag_ = card_->GetSceneObject()->AddComponent<DraggableUI>();
        harness_.GetEngine().EndConstruction();
        harness_.Step();
    }

    // A rectangle anchored at its parent's bottom-left corner, its pivot at `pivot`.
    RectTransform* Box(const std::string& name, engine::Rect box, engine::Transform* parent,
                       Vec2 pivot) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot(pivot);
        rt->SetSizeDelta({box.width, box.height});
        rt->SetAnchoredPosition({box.x, box.y});
        return rt;
    }

    // Presses at `from`, moves past the drag threshold to `start` (where the drag begins), then
    // on to `to` in steps, one frame each, and releases there.
    void Drag(Vec2 from, Vec2 start, Vec2 to, int steps = 4) {
        harness_.PointerDown(from);
        harness_.Step();
        // The drag begins here and not at the press, so the distance from press to start does not
        // move the card.
        harness_.PointerMove(start);
        harness_.Step();
        for (int i = 1; i <= steps; ++i) {
            // The last step has a fraction of exactly 1, so the pointer is already at the target
            // when it is released.
            harness_.PointerMove(Vec2::Lerp(start, to, static_cast<float>(i) / steps));
            harness_.Step();
        }
        harness_.PointerUp(to);
        harness_.Step();
    }

    // The card's centre measured from the page's bottom-left corner; on an overlay canvas the
    // screen point is 100 more on both axes.
    Vec2 Card() const { return card_->AnchoredPosition(); }

    Harness harness_;
    RectTransform* canvasRect_ = nullptr;
    RectTransform* page_ = nullptr;
    RectTransform* card_ = nullptr;
    engine::Animator* animator_ = nullptr;
    DraggableUI* drag_ = nullptr;
};

TEST_F(DraggableUITest, TheGrabbedPointStaysUnderThePointerOnEveryKindOfCanvas) {
    struct Case {
        const char* what;
        engine::RenderMode mode;
    };
    const Case cases[] = {{"overlay", engine::RenderMode::ScreenSpaceOverlay},
                          {"camera", engine::RenderMode::ScreenSpaceCamera}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.mode);
        // Grabbed near the card's lower-right corner; the drag begins 47 right of and 25 below
        // its centre at (200, 200).
        Drag({235, 175}, {247, 175}, {397, 475});
        // The offset is the card's centre minus the pointer where the drag began: 200 - 247 = -47
        // and 200 - 175 = 25. Measured from the press it would be -35 across.
        EXPECT_NEAR(drag_->PointerOffset().x, -47, 1e-2f);
        EXPECT_NEAR(drag_->PointerOffset().y, 25, 1e-2f);
        // The card moved with the pointer from where the drag began: (+150, +300).
        EXPECT_NEAR(Card().x, 250, 1e-2f);
        // The pointer rose from 175 to 475, so the centre goes from 100 to 400.
        EXPECT_NEAR(Card().y, 400, 1e-2f);
        // Page and card go with the canvas, and the next Build replaces the stored pointers.
        engine::Engine::DestroyImmediate(canvasRect_->GetSceneObject());
    }
}

TEST_F(DraggableUITest, TheCardMovesFreelyBeyondItsParentsEdges) {
    Build(engine::RenderMode::ScreenSpaceOverlay);
    Drag({200, 200}, {212, 200}, {700, 20});
    // 488 to the right and 180 down: its centre at (588, -80) on the page, past its right and
    // bottom edges.
    EXPECT_NEAR(Card().x, 588, 1e-2f);
    EXPECT_NEAR(Card().y, -80, 1e-2f);
    // The card is 100 wide, so its left edge is at 588 - 50 = 538, beyond the page's width of 400.
    EXPECT_GT(Card().x - 50, page_->Size().x) << "wholly outside the page";
}

TEST_F(DraggableUITest, ATapFiresTheDragTriggerAtTheDownAndAtTheUpWithoutMoving) {
    Build(engine::RenderMode::ScreenSpaceOverlay);
    // Off the card's centre on purpose: a card that jumped to the pointer would fail the position
    // check at the end.
    harness_.PointerDown({230, 220});
    harness_.Step();
    EXPECT_TRUE(animator_->IsTriggerSet(DraggableUI::DragTrigger)) << "at the down";
    // Without this reset the trigger from the down would still be set, and the check after the up
    // would prove nothing.
    animator_->ResetTrigger(DraggableUI::DragTrigger);
    harness_.PointerUp({230, 220});
    harness_.Step();
    EXPECT_TRUE(animator_->IsTriggerSet(DraggableUI::DragTrigger)) << "at the up";
    EXPECT_EQ(Card(), (Vec2{100, 100}));
}

TEST_F(DraggableUITest, ADragFiresTheTriggerAtItsEndsAndWorksWithoutAnAnimator) {
    Build(engine::RenderMode::ScreenSpaceOverlay);
    harness_.PointerDown({200, 200});
    harness_.Step();
    // Clears the trigger of the down, so that the check during the drag sees only what the moves
    // set.
    animator_->ResetTrigger(DraggableUI::DragTrigger);
    harness_.PointerMove({220, 200});
    harness_.Step();
    harness_.PointerMove({260, 200});
    harness_.Step();
    EXPECT_FALSE(animator_->IsTriggerSet(DraggableUI::DragTrigger)) << "not while dragging";
    harness_.PointerUp({260, 200});
    harness_.Step();
    EXPECT_TRUE(animator_->IsTriggerSet(DraggableUI::DragTrigger));
    // The drag begins at 220, so the release at 260 moves the card by 40, from 100 to 140.
    EXPECT_NEAR(Card().x, 140, 1e-2f);

    engine::Engine::DestroyImmediate(canvasRect_->GetSceneObject());
    // This Build does not assign animator_, which still points at the destroyed component and must
    // not be used from here on.
    Build(engine::RenderMode::ScreenSpaceOverlay, /*withAnimator=*/false);
    Drag({200, 200}, {220, 200}, {260, 200});
    EXPECT_NEAR(Card().x, 140, 1e-2f);
}

TEST_F(DraggableUITest, WithoutAParentRectangleOrACanvasTheElementStays) {
    struct Case {
        const char* what;
        bool plainParent;
    };
    // The first case has a canvas but a holder with a plain transform between it and the card; the
    // second has a parent rectangle but no canvas above it.
    const Case cases[] = {{"plain parent", true}, {"no canvas", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetSize(720, 1280);
        harness_.GetEngine().BeginConstruction();
        engine::SceneObject* top = harness_.Create("Top");
        engine::SceneObject* holder = top;
        if (c.plainParent) {
            RectTransform::Ensure(top)->GetSceneObject()->AddComponent<engine::Canvas>();
            holder = harness_.Create("Holder", top->GetTransform());
        } else {
            RectTransform::Ensure(top)->SetSizeDelta({400, 400});
        }
        RectTransform* card = RectTransform::Create("Card", holder->GetTransform());
        auto* drag = card->GetSceneObject()->AddComponent<DraggableUI>();
        harness_.GetEngine().EndConstruction();
        engine::PointerEventData e;
        e.position = {10, 10};
        // The handlers are called directly, with no press going through the harness. The pointer
        // moves by (80, 40), so a card that followed it would leave (0, 0).
        drag->OnBeginDrag(e);
        e.position = {90, 50};
        drag->OnDrag(e);
        EXPECT_EQ(card->AnchoredPosition(), (Vec2{0, 0}));
        // The offset stays zero as well: a drag that cannot be worked out records nothing at its
        // start.
        EXPECT_EQ(drag->PointerOffset(), (Vec2{0, 0}));
        drag->OnPointerDown(e);  // no animator: nothing to fire, nothing breaks
        engine::Engine::DestroyImmediate(top);
    }
}

}  // namespace
}  // namespace stories
