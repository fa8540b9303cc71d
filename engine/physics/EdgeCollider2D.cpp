/*
 * Emits one segment per neighbouring pair of points; starting at index 1 makes an empty or
 * one-point list yield nothing.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::BuildPieces(const Frame2D& frame, std::vector<ShapePiece>& out) const {
    for (size_t i = 1; i < points_.size(); ++i)
        out.push_back(ShapePiece::Segment(frame.Apply(points_[i - 1] + Offset()),
                                          frame.Apply(points_[i] + Offset())));
}

}  // namespace engine
