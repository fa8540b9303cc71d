/*
 * Builds the affine maps that carry collider geometry between local, body and world space.
 */
#include "engine/physics/Frame2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {
Frame2D Local(Vec3 p, float degrees, Vec3 s) {
    // Scale applies before rotation: at 90 degrees with scale (2, 1), local (1, 0) lands on (0,
    // 2).
    float r = degrees * kDeg2Rad, c = std::cos(r), sn = std::sin(r);
    return {c * s.x, -sn * s.y, sn * s.x, c * s.y, p.x, p.y};
}
}  // namespace

Frame2D Frame2D::Rigid(Vec2 position, float degrees) {
    return Local({position.x, position.y, 0}, degrees, {1, 1, 1});
}

Frame2D Frame2D::RigidInverse(Vec2 position, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    // R^T * (p - position)
    return {c, s, -s, c, -(c * position.x + s * position.y), s * position.x - c * position.y};
}

Frame2D Frame2D::World(const Transform& t) {
    Frame2D m = Local(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    // The rightmost map applies first, so each parent multiplies from the left; swapping the order
    // would misplace children of rotated or scaled parents.
    for (Transform* p = t.Parent(); p; p = p->Parent())
        m = Local(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    return m;
}

}  // namespace engine
