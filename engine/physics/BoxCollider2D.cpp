/*
 * Emits one box piece from the mapped centre and two mapped half axes, so scale and rotation are
 * already included.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::BuildPieces(const Frame2D& frame, std::vector<ShapePiece>& out) const {
    out.push_back(ShapePiece::Box(frame.Apply(Offset()), frame.Linear({size_.x / 2, 0}),
                                  frame.Linear({0, size_.y / 2})));
}

}  // namespace engine
