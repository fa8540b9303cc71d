#pragma once
// CircleCollider2D: a circle of Radius around Offset; scaled by the larger of the object's x and y
// scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    void BuildPieces(const Frame2D& frame, std::vector<ShapePiece>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
