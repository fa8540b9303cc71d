/*
 * Emits one circle piece; the longer mapped unit axis sets its size, so scale (2, 3) turns radius
 * 0.5 into 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::BuildPieces(const Frame2D& frame, std::vector<ShapePiece>& out) const {
    float scale = std::max(frame.Linear({1, 0}).Length(), frame.Linear({0, 1}).Length());
    out.push_back(ShapePiece::Circle(frame.Apply(Offset()), radius_ * scale));
}

}  // namespace engine
