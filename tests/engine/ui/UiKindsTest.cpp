// The roles worked out once per component type must still answer for each instance: the layout
// interfaces found through them are that instance's own, also when they sit at an offset inside
// the object (several bases), and a layout sees each instance's own sizes.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// A layout element and ignorer whose interfaces are neither of them the first base.
class SizedBox : public Component, public ILayoutIgnorer, public ILayoutElement {
public:
    float height = 0;
    bool ignore = false;
    [[nodiscard]] float PreferredHeight() const override { return height; }
    [[nodiscard]] bool IgnoreLayout() const override { return ignore; }
};

TEST(UiKinds, RolesPointAtEachInstancesOwnInterfaces) {
    Harness h;
    RectTransform* a = RectTransform::Create("A");
    RectTransform* b = RectTransform::Create("B");
    Component* plain = a->GetSceneObject()->AddComponent<Component>();
    SizedBox* first = a->GetSceneObject()->AddComponent<SizedBox>();
    SizedBox* second = b->GetSceneObject()->AddComponent<SizedBox>();
    Image* image = b->GetSceneObject()->AddComponent<Image>();

    EXPECT_EQ(UiKindsOf(plain), 0u);
    EXPECT_EQ(UiKindsOf(image) & kUiGraphic, kUiGraphic);
    for (SizedBox* box : {first, second, first}) {
        const UiRoles roles = UiRolesOf(box);
        EXPECT_EQ(roles.kinds, kUiLayoutElement | kUiLayoutIgnorer);
        EXPECT_EQ(roles.element, static_cast<ILayoutElement*>(box));
        EXPECT_EQ(roles.ignorer, static_cast<ILayoutIgnorer*>(box));
        EXPECT_EQ(roles.controller, nullptr);
    }
    const UiRoles group = UiRolesOf(b->GetSceneObject()->AddComponent<VerticalLayoutGroup>());
    EXPECT_TRUE(group.kinds & kUiLayoutController);
    EXPECT_NE(group.controller, nullptr);
}

TEST(UiKinds, LayoutReadsEachInstancesOwnSizes) {
    Harness h;
    RectTransform* a = RectTransform::Create("A");
    RectTransform* b = RectTransform::Create("B");
    SizedBox* first = a->GetSceneObject()->AddComponent<SizedBox>();
    SizedBox* second = b->GetSceneObject()->AddComponent<SizedBox>();
    first->height = 30;
    second->height = 70;
    second->ignore = true;
    EXPECT_EQ(LayoutUtility::GetPreferredSize(a, 1), 30);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(b, 1), 70);
    EXPECT_FALSE(LayoutUtility::IgnoresLayout(a));
    EXPECT_TRUE(LayoutUtility::IgnoresLayout(b));
    // A disabled ignorer no longer counts, and an element of another type still adds its size.
    second->SetEnabled(false);
    EXPECT_FALSE(LayoutUtility::IgnoresLayout(b));
    b->GetSceneObject()->AddComponent<LayoutElement>()->preferredHeight = 50;
    EXPECT_EQ(LayoutUtility::GetPreferredSize(b, 1), 50);
}

}  // namespace
}  // namespace engine::test
