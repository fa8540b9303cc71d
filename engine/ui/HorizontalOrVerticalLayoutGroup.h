#pragma once
// HorizontalOrVerticalLayoutGroup: places children in a row or a column, `spacing` apart. Along
// the row (or column) each child gets its preferred size, shrunk towards its minimum when space is
// short and grown by its share of the flexible sizes when space is left over (content that cannot
// grow is aligned by `childAlignment`). Across, each child fills the group's inner size within its
// limits. With `childControl...` off a child keeps its own size along that axis and is only
// moved; `childForceExpand...` counts every child as flexible along that axis.
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    [[nodiscard]] ChildSizes GetChildSizes(RectTransform* child, int axis, bool control,
                                           bool forceExpand) const;
    // The sizes CalcAlongAxis read, reused when placing in the same rebuild.
    std::vector<ChildSizes> sizes_[2];
};

}  // namespace engine
