#pragma once
// EdgeCollider2D: an open line through Points (local space, shifted by Offset), for walls and
// lines. Rays hit it from either side; it has no inside, so point queries never find it. Fewer
// than two points make no shape.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) {
        points_ = std::move(points);
        ShapeChanged();
    }

    void BuildPieces(const Frame2D& frame, std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
