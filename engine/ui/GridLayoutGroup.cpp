/*
 * Arranges the child list gathered by LayoutGroup into equal cells. The calculate methods turn the
 * child count into columns or rows and report the resulting sizes, while PlaceCells works the
 * counts out afresh and positions the cells. The horizontal calculation must run first, because
 * its base call refills the list the rest reads. In the flexible case the vertical calculation
 * also reads the group's current width, so that width has to be settled before it runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up, so 7 children in threes need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    RectTransform* rt = GetRectTransform();
    float size = rt ? (axis == 0 ? rt->GetRect().width : rt->GetRect().height) : 0;
    float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    if (cell + gap <= 0) return INT_MAX;
    // n cells take n * cell + (n - 1) * gap, so one gap is added to the free space before
    // dividing: a width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001
    // keeps float rounding from losing an exact fit.
    return std::max(1, static_cast<int>(std::floor((size - pad + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    int k = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = k;
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, k);
    } else {
        // Aims for a roughly square grid: 10 children prefer 4 columns, though the minimum stays
        // at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto width = [&](int cols) {
        return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(cols) -
               spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(RectChildren().size());
    int k = std::max(constraintCount, 1);
    int rows;
    if (constraint == GridConstraint::FixedColumnCount)
        rows = CeilDiv(count, k);
    else if (constraint == GridConstraint::FixedRowCount)
        rows = k;
    else
        rows = CeilDiv(count, FittingCells(0));
    float h = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

// Both passes place every cell from the group's current rectangle: the vertical pass, which runs
// last, decides, and a cell the horizontal pass already put where it ends up is not touched again.
void GridLayoutGroup::SetLayoutHorizontal() {
    PlaceCells();
}

void GridLayoutGroup::SetLayoutVertical() {
    PlaceCells();
}

void GridLayoutGroup::PlaceCells() {
    const auto& children = RectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    int k = std::max(constraintCount, 1);
    int cellsX = 1, cellsY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellsX = k;
        cellsY = std::max(1, CeilDiv(count, cellsX));
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellsY = k;
        cellsX = std::max(1, CeilDiv(count, cellsY));
    } else {
        cellsX = FittingCells(0);
        cellsY = FittingCells(1);
    }
    // Relies on the order of GridCorner: odd values are the right corners, values from 2 up the
    // lower ones.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        // Capping at the child count keeps the aligned block to its real content: 2 children where
        // 5 fit form a block of 2.
        perMainAxis = std::clamp(cellsX, 1, count);
        actualX = perMainAxis;
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = std::clamp(cellsY, 1, count);
        actualY = perMainAxis;
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    Vec2 required{
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the block: with 3 columns filled by rows, child 5 has x = 2,
        // which becomes 0 from a right corner.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
