#pragma once
// Affine2D: a 2D affine map, x' = a*x + c*y + tx, y' = b*x + d*y + ty. Quads are placed with one;
// Of(transform) gives an object's local-to-world map, rotation and non-uniform scale included.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Scale, then rotate (degrees, counter-clockwise), then translate.
    static Affine2D TRS(Vec2 position, float degrees, Vec2 scale) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    // The object's local-to-world map in the xy plane.
    static Affine2D Of(const Transform& transform);

    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] constexpr Vec2 ApplyVector(Vec2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // (this * o) applies o first.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] constexpr float Determinant() const { return a * d - b * c; }
    // The inverse map; the identity when this one is singular.
    [[nodiscard]] Affine2D Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // True when the map only translates (screen-space text snaps to whole pixels then).
    [[nodiscard]] constexpr bool IsTranslation() const {
        return a == 1 && b == 0 && c == 0 && d == 1;
    }
    // The axis-aligned box around the image of a rectangle.
    [[nodiscard]] Rect ApplyBounds(Rect r) const {
        Vec2 p[4] = {Apply({r.xMin(), r.yMin()}), Apply({r.xMax(), r.yMin()}),
                     Apply({r.xMax(), r.yMax()}), Apply({r.xMin(), r.yMax()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
