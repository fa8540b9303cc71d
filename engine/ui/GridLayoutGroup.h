#pragma once
// GridLayoutGroup: children in cells of `cellSize`, `spacing` apart, filled from `startCorner`
// along `startAxis` (rows first when horizontal). The number of columns is fixed, derived from a
// fixed number of rows, or (flexible) as many as fit the group's width. The grid as a whole is
// placed by `childAlignment`. Children are always sized to the cell.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    [[nodiscard]] int FittingCells(int axis) const;
    void PlaceCells();
};

}  // namespace engine
