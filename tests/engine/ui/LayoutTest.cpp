/*
 * Checks where layout groups put their children and how large they make them. Each test builds a
 * group of known size, adds children whose wishes are held in layout elements, forces a rebuild
 * and compares the resulting boxes. Groups have their bottom-left corner at the world origin and y
 * points up, so a column stacked from the top starts at high y values. Fields and children have to
 * be set before the rebuild, which is the step that applies them.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// A group rectangle whose bottom-left corner is the world origin.
RectTransform* MakeGroup(Vec2 size) {
    RectTransform* rt = RectTransform::Create("Group");
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    return rt;
}

// A default of -1 means the child makes no request for that value, leaving its size on that axis
// to the group's own settings.
RectTransform* AddChild(RectTransform* parent, Vec2 size, float prefW = -1, float prefH = -1,
                        float flexW = -1) {
    RectTransform* rt = RectTransform::Create("Child", parent);
    rt->SetSizeDelta(size);
    auto* e = rt->GetSceneObject()->AddComponent<LayoutElement>();
    e->preferredWidth = prefW;
    e->preferredHeight = prefH;
    e->flexibleWidth = flexW;
    return rt;
}

// The child's world box (its bottom-left corner and size).
Rect Box(const RectTransform* rt) {
    // Corner 0 is the bottom-left and corner 2 the top-right. Their difference is the true size as
    // long as the rectangle is not rotated.
    auto c = rt->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectBox(const RectTransform* rt, Rect expected, const char* what) {
    Rect b = Box(rt);
    EXPECT_NEAR(b.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(b.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(b.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(b.height, expected.height, 1e-3f) << what;
}

TEST(VerticalLayoutGroup, StacksChildrenFromTheTopInsideThePadding) {
    Harness h;
    RectTransform* group = MakeGroup({200, 300});
    auto* v = group->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    // The third value is the top padding of 20; the first two take 10 from each side, which leaves
    // 180 of the 200 width.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    // Otherwise the height left over in the group would be shared out and the children would not
    // stay at 50 and 70.
    v->childForceExpandHeight = false;
    RectTransform* a = AddChild(group, {1, 1}, -1, 50);
    RectTransform* b = AddChild(group, {1, 1}, -1, 70);
    // The inactive child and the ignored one below both ask for 500 in height, so counting either
    // by mistake would show clearly in the preferred height.
    RectTransform* hidden = AddChild(group, {1, 1}, -1, 500);
    hidden->GetSceneObject()->SetActive(false);
    RectTransform* ignored = AddChild(group, {30, 30}, -1, 500);
    ignored->GetSceneObject()->GetComponent<LayoutElement>()->ignoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // From the top: 300 - 20 - 50 = 230 for the first child, then 230 - 5 - 70 = 155 for the
    // second.
    ExpectBox(a, {10, 230, 180, 50}, "first child below the top padding, full width");
    ExpectBox(b, {10, 155, 180, 70}, "second child a spacing lower");
    EXPECT_EQ(ignored->Size(), (Vec2{30, 30}));
    EXPECT_FLOAT_EQ(v->PreferredHeight(), 20 + 50 + 5 + 70);
}

TEST(VerticalLayoutGroup, AlignsChildrenItDoesNotSize) {
    Harness h;
    RectTransform* group = MakeGroup({200, 300});
    auto* v = group->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    // With size control off the children keep the sizes they were given, and the group only
    // positions them.
    v->childControlWidth = v->childControlHeight = false;
    v->childForceExpandWidth = v->childForceExpandHeight = false;
    v->spacing = 20;
    // Across the column each child is centred on its own width: (200 - 40) / 2 = 80 for the first
    // and (200 - 60) / 2 = 70 for the second.
    v->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = AddChild(group, {40, 40});
    RectTransform* b = AddChild(group, {60, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // 100 units of content centred in 300: from 200 down to 100.
    ExpectBox(a, {80, 160, 40, 40}, "first, centred");
    ExpectBox(b, {70, 100, 60, 40}, "second, centred");
}

TEST(HorizontalLayoutGroup, GivesLeftoverSpaceToFlexibleChildren) {
    Harness h;
    RectTransform* group = MakeGroup({300, 50});
    auto* row = group->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    // With forced expansion off, spare width goes to children that ask for it through a flexible
    // width, here just the middle one.
    row->childForceExpandWidth = false;
    row->spacing = 10;
    RectTransform* fixed = AddChild(group, {1, 1}, 80);
    // Preferred widths of 80 + 20 + 80 and two gaps of 10 use 200 of 300. The spare 100 goes to
    // this child, making it 120 wide and pushing the last one to 90 + 120 + 10 = 220.
    RectTransform* grow = AddChild(group, {1, 1}, 20, -1, 1);
    RectTransform* last = AddChild(group, {1, 1}, 80);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectBox(fixed, {0, 0, 80, 50}, "fixed");
    ExpectBox(grow, {90, 0, 120, 50}, "flexible takes the rest");
    ExpectBox(last, {220, 0, 80, 50}, "last");
}

TEST(GridLayoutGroup, FillsCellsRowByRowFromTheStartCorner) {
    Harness h;
    struct Case {
        GridCorner corner;
        Vec2 third;  // bottom-left corner of the third child
    };
    // The two columns and two rows fill x 0..110 and y 190..300. From the upper left the third
    // child opens the lower row at (0, 190); from the lower right it opens the upper row at (60,
    // 250).
    const Case cases[] = {{GridCorner::UpperLeft, {0, 190}}, {GridCorner::LowerRight, {60, 250}}};
    for (const Case& c : cases) {
        RectTransform* group = MakeGroup({200, 300});
        auto* grid = group->GetSceneObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {50, 50};
        grid->spacing = {10, 10};
        grid->constraint = GridConstraint::FixedColumnCount;
        grid->constraintCount = 2;
        grid->startCorner = c.corner;
        AddChild(group, {1, 1});
        RectTransform* second = AddChild(group, {1, 1});
        RectTransform* third = AddChild(group, {1, 1});
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        Rect b = Box(third);
        EXPECT_NEAR(b.x, c.third.x, 1e-3f);
        EXPECT_NEAR(b.y, c.third.y, 1e-3f);
        EXPECT_EQ(second->Size(), (Vec2{50, 50}));
        // Three children in two columns need two rows: 2 * 50 + 10 = 110.
        EXPECT_FLOAT_EQ(grid->PreferredHeight(), 110);
    }
}

TEST(ContentSizeFitter, GrowsTheContentWithItsChildrenEveryFrame) {
    Harness h;
    RectTransform* content = MakeGroup({100, 10});
    // With the pivot on the top edge, added height extends the content downwards.
    content->SetPivot({0, 1});
    content->GetSceneObject()->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    auto* fitter = content->GetSceneObject()->AddComponent<ContentSizeFitter>();
    // Just the vertical fit is set, so the width must stay at the 100 given above.
    fitter->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) AddChild(content, {1, 1}, -1, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->Size().y, 3 * 40 + 2 * 10);
    EXPECT_FLOAT_EQ(content->Size().x, 100);  // unconstrained axis untouched
    // A later child has to be picked up by the next rebuild, taking the height from 140 to 190.
    AddChild(content, {1, 1}, -1, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->Size().y, 4 * 40 + 3 * 10);
}

}  // namespace
}  // namespace engine::test
