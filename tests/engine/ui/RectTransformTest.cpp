/*
 * Checks how rectangles are placed from their anchors, pivot, offset and size, and how screen
 * points are mapped into them. Most tests build a parent with its bottom-left corner at the world
 * origin, attach children and compare world corners or positions with values worked out by hand.
 * Later changes to the parent then show that children follow without being touched. The camera
 * test runs a point from world to screen and back into local space.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::test {
namespace {

// Positions come back with three coordinates; z is left out of the comparison.
void ExpectNear(Vec3 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 200 x 100 parent whose bottom-left corner is the world origin.
RectTransform* MakeParent() {
    RectTransform* p = RectTransform::Create("Parent");
    p->SetPivot({0, 0});
    p->SetSizeDelta({200, 100});
    return p;
}

TEST(RectTransform, CornersFollowAnchorsPivotAndOffsets) {
    Harness h;
    struct Case {
        const char* name;
        // Size is the anchor span times the parent's size plus sizeDelta. For the stretched case
        // that is 200 - 20 by 100 - 10, or 180 x 90, centred on (100, 50), which gives corners
        // (10, 5) and (190, 95).
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 bottomLeft, topRight;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {20, 10},
         {90, 45},
         {110, 55}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {10, 5},
         {190, 95}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 20}, {165, 75}, {195, 95}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 20}, {0, 10}, {200, 30}},
        {"pivot at top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 40}, {10, 50}, {60, 90}},
    };
    // The cases share one parent and stay attached to it; siblings do not influence one another's
    // placement.
    RectTransform* parent = MakeParent();
    for (const Case& c : cases) {
        RectTransform* rt = RectTransform::Create(c.name, parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.bottomLeft, c.name);
        ExpectNear(corners[2], c.topRight, c.name);
        // Without a camera screen points are world points.
        Vec2 inside = (c.bottomLeft + c.topRight) / 2;
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, inside)) << c.name;
        // One unit beyond the top-right corner must already be outside, which ties the hit test to
        // the same edges as the corners above.
        EXPECT_FALSE(
            RectTransformUtility::RectangleContainsScreenPoint(rt, c.topRight + Vec2{1, 1}))
            << c.name;
    }
}

TEST(RectTransform, ChildrenFollowWhenTheParentResizesMovesOrScales) {
    Harness h;
    RectTransform* parent = MakeParent();
    RectTransform* stretched = RectTransform::Create("Stretched", parent);
    stretched->SetAnchors({0, 0}, {1, 1});
    // With anchors on opposite corners, a zero sizeDelta means exactly the parent's size.
    stretched->SetSizeDelta({0, 0});
    RectTransform* corner = RectTransform::Create("Corner", parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({10, 10});
    // The grandchild hangs on the bottom-right corner of a rectangle that is itself stretched, so
    // the parent's new size has to pass through two levels to reach it.
    RectTransform* grandchild = RectTransform::Create("Grandchild", stretched);
    grandchild->SetAnchors({1, 0}, {1, 0});
    grandchild->SetSizeDelta({0, 0});

    parent->SetSizeDelta({400, 300});
    EXPECT_EQ(stretched->Size(), (Vec2{400, 300}));
    ExpectNear(corner->Position(), {400, 300}, "corner follows the top-right");
    ExpectNear(grandchild->Position(), {400, 0}, "grandchild follows its resized parent");

    parent->SetAnchoredPosition({50, 60});
    parent->SetLocalScale({2, 2, 1});
    // The 10 x 10 corner piece is centred on (400, 300), so its top-right is (405, 305) in the
    // parent. Scaling by 2 about the parent's bottom-left pivot and adding the offset gives (860,
    // 670).
    ExpectNear(corner->GetWorldCorners()[2], {50 + 2 * 405.0f, 60 + 2 * 305.0f}, "scaled parent");
}

TEST(RectTransform, ANewParentPlacesTheRectangleByItsAnchors) {
    Harness h;
    RectTransform* small = RectTransform::Create("Small");
    small->SetSizeDelta({100, 100});
    RectTransform* big = RectTransform::Create("Big");
    big->SetPivot({0, 0});
    big->SetSizeDelta({300, 300});
    RectTransform* child = RectTransform::Create("Child", small);
    child->SetAnchoredPosition({5, 5});

    // Without keeping the world position, the anchored offset of (5, 5) stays and is applied from
    // Big's centre at (150, 150).
    child->SetParent(big, false);
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{5, 5}));
    ExpectNear(child->Position(), {155, 155}, "anchored to the new parent's centre");

    // Keeping the world position solves for a new anchored position instead.
    child->SetParent(small, true);
    ExpectNear(child->Position(), {155, 155}, "world position kept");
    // Small is centred on the world origin, so the kept world position of 155 is also the new
    // offset from its centre.
    EXPECT_NEAR(child->AnchoredPosition().x, 155, 1e-3f);
}

TEST(RectTransform, InsetFromParentEdgeAnchorsToThatEdge) {
    Harness h;
    RectTransform* parent = MakeParent();
    RectTransform* rt = RectTransform::Create("Row", parent);
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 30);
    // Each call sets one axis and must leave the other alone. From the top: 100 - 10 - 30 = 60 up
    // to 90; from the left: 20 up to 70.
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Left, 20, 50);
    auto c = rt->GetWorldCorners();
    ExpectNear(c[0], {20, 60}, "bottom-left");
    ExpectNear(c[2], {70, 90}, "top-right");
    // The parent grows from 100 to 200 in height with its bottom fixed, so a row tied to the top
    // edge moves up by 100, from 90 to 190.
    parent->SetSizeDelta({200, 200});
    ExpectNear(rt->GetWorldCorners()[2], {70, 190}, "stays at the top edge");
}

TEST(RectTransformUtility, ScreenPointsMapToLocalPointsWithAndWithoutACamera) {
    Harness h;
    // The screen height fixes the scale used below: 1280 pixels over 2 * 5 world units gives 128
    // pixels per unit.
    Screen::SetSize(720, 1280);
    SceneObject* camObject = h.Create("Camera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 128 pixels per world unit

    RectTransform* rt = RectTransform::Create("World rect");
    rt->SetSizeDelta({2, 2});
    // Having no parent, the rectangle is centred on (1, 2) in the world and spans 0..2 by 1..3.
    // The point (1.5, 2) is therefore (0.5, 0) in its local space.
    rt->SetAnchoredPosition({1, 2});
    Vec2 screen = RectTransformUtility::WorldToScreenPoint(cam, {1.5f, 2, 0});
    EXPECT_NEAR(screen.x, 360 + 1.5f * 128, 1e-2f);
    auto local = RectTransformUtility::ScreenPointToLocal(rt, screen, cam);
    // The result is optional and has to hold a value before the lines below read it.
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 0.5f, 1e-3f);
    EXPECT_NEAR(local->y, 0, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, screen, cam));
    // Without the camera the same pixel position, x = 552, is taken as a world point and lies far
    // outside the rectangle.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, screen, nullptr));

    // A collapsed rectangle has no local space.
    rt->SetLocalScale({0, 1, 1});
    // A zero scale on x cannot be inverted, so the result is empty instead of a meaningless point.
    // A null rectangle gives the same empty result.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocal(rt, screen, cam));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocal(nullptr, screen, cam));
}

TEST(RectTransform, ReplacingAPlainTransformKeepsItsPosition) {
    Harness h;
    SceneObject* o = h.Create("Plain");
    o->GetTransform()->SetPosition({7, 8, 0});
    RectTransform* rt = RectTransform::Ensure(o);
    // A second call must return the same component rather than replace it again.
    EXPECT_EQ(RectTransform::Ensure(o), rt);
    ExpectNear(rt->Position(), {7, 8}, "kept");
    // With no parent to measure from, the anchored position equals the world position.
    EXPECT_EQ(rt->AnchoredPosition(), (Vec2{7, 8}));
}

}  // namespace
}  // namespace engine::test
