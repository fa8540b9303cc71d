#pragma once
// LayoutElement: sizes set by hand for a layout group's child, overriding what its graphics report
// (priority 1); -1 leaves a size to the others. With `ignoreLayout` the parent's layout group
// neither places nor counts the object.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    [[nodiscard]] bool IgnoreLayout() const override { return ignoreLayout; }
    [[nodiscard]] float MinWidth() const override { return minWidth; }
    [[nodiscard]] float PreferredWidth() const override { return preferredWidth; }
    [[nodiscard]] float FlexibleWidth() const override { return flexibleWidth; }
    [[nodiscard]] float MinHeight() const override { return minHeight; }
    [[nodiscard]] float PreferredHeight() const override { return preferredHeight; }
    [[nodiscard]] float FlexibleHeight() const override { return flexibleHeight; }
    [[nodiscard]] int LayoutPriority() const override { return layoutPriority; }
};

}  // namespace engine
