#pragma once
// BoxCollider2D: a rectangle of Size centred on Offset, turning and scaling with the object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    [[nodiscard]] Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) {
        size_ = size;
        ShapeChanged();
    }

    void BuildPieces(const Frame2D& frame, std::vector<ShapePiece>& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
