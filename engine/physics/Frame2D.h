#pragma once
// Frame2D: a 2D affine map (linear part and translation) used to carry collider geometry from an
// object's local space into a body's frame or into the world. Columns (m00, m10) and (m01, m11)
// are the images of the local x and y axes.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Frame2D {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;

    [[nodiscard]] Vec2 Apply(Vec2 p) const {
        return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty};
    }
    [[nodiscard]] Vec2 Linear(Vec2 v) const {
        return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y};
    }
    [[nodiscard]] Frame2D operator*(const Frame2D& b) const {
        return {m00 * b.m00 + m01 * b.m10,    m00 * b.m01 + m01 * b.m11,
                m10 * b.m00 + m11 * b.m10,    m10 * b.m01 + m11 * b.m11,
                m00 * b.tx + m01 * b.ty + tx, m10 * b.tx + m11 * b.ty + ty};
    }

    // Translation then rotation (degrees), no scale: the pose of a body.
    [[nodiscard]] static Frame2D Rigid(Vec2 position, float degrees);
    // The inverse of Rigid(position, degrees).
    [[nodiscard]] static Frame2D RigidInverse(Vec2 position, float degrees);
    // Local space of a transform to world space (position, rotation and scale along its parents).
    [[nodiscard]] static Frame2D World(const Transform& t);
};

}  // namespace engine
