/*
 * Maps the origin and both unit points, then subtracts the mapped origin so the axis columns
 * exclude translation.
 */
#include "engine/render/Affine2D.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2D Affine2D::Of(const Transform& t) {
    Vec3 o = t.TransformPoint({0, 0, 0});
    Vec3 x = t.TransformPoint({1, 0, 0});
    Vec3 y = t.TransformPoint({0, 1, 0});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

}  // namespace engine
