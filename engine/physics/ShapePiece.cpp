/*
 * Describes collider geometry as circles, boxes and segments, and tests pieces for size,
 * containment, extent and likeness. A box is a centre plus two half-extent vectors, so its
 * rotation lies in the axes themselves. Each test switches on kind and reads only the fields of
 * that kind. The free functions handle whole lists, one comparing them pair by pair, the other
 * merging them into one box through Extend.
 */
#include "engine/physics/ShapePiece.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
constexpr float kMinExtent = 1e-4f;

bool Near(Vec2 p, Vec2 q, float tol) {
    // The tolerance applies to each axis separately, and NaN is never near anything.
    return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol;
}
}  // namespace

ShapePiece ShapePiece::Circle(Vec2 center, float radius) {
    ShapePiece s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

ShapePiece ShapePiece::Box(Vec2 center, Vec2 axisX, Vec2 axisY) {
    ShapePiece s;
    s.kind = Kind::Box;
    s.center = center;
    s.axisX = axisX;
    s.axisY = axisY;
    return s;
}

ShapePiece ShapePiece::Segment(Vec2 a, Vec2 b) {
    ShapePiece s;
    s.kind = Kind::Segment;
    s.a = a;
    s.b = b;
    return s;
}

bool ShapePiece::Degenerate() const {
    switch (kind) {
        case Kind::Circle:
            // The negated comparison catches a NaN radius, and one infinite or NaN term makes the
            // whole sum non-finite, so a single check covers every field.
            return !(radius >= kMinExtent) || !std::isfinite(radius + center.x + center.y);
        case Kind::Box:
            // The axes are half extents, so half the minimum is the matching limit for the full
            // width.
            return !(axisX.Length() >= kMinExtent / 2) || !(axisY.Length() >= kMinExtent / 2) ||
                   !std::isfinite(axisX.x + axisX.y + axisY.x + axisY.y + center.x + center.y);
        case Kind::Segment:
            return !(Vec2::Distance(a, b) >= kMinExtent) || !std::isfinite(a.x + a.y + b.x + b.y);
    }
    return true;
}

bool ShapePiece::Contains(Vec2 p) const {
    switch (kind) {
        case Kind::Circle:
            return (p - center).SqrLength() <= radius * radius;
        case Kind::Box: {
            Vec2 d = p - center;
            // |d . u| <= |u|^2 on both axes (a little slack for points on the edge).
            float ex = axisX.SqrLength(), ey = axisY.SqrLength();
            // Comparing with the squared length avoids a square root and a division. With axisX
            // {2, 0}, an offset of 1.5 gives 3 <= 4, inside; an offset of 3 gives 6, outside.
            return std::fabs(Vec2::Dot(d, axisX)) <= ex * (1 + 1e-6f) &&
                   std::fabs(Vec2::Dot(d, axisY)) <= ey * (1 + 1e-6f);
        }
        case Kind::Segment:
            return false;
    }
    return false;
}

void ShapePiece::Extend(Vec2& lo, Vec2& hi) const {
    auto grow = [&](Vec2 min, Vec2 max) {
        lo = {std::min(lo.x, min.x), std::min(lo.y, min.y)};
        hi = {std::max(hi.x, max.x), std::max(hi.y, max.y)};
    };
    switch (kind) {
        case Kind::Circle:
            grow(center - Vec2{radius, radius}, center + Vec2{radius, radius});
            break;
        case Kind::Box: {
            // Half size of the upright box around a rotated one: axes {3, 4} and {-4, 3} give {7,
            // 7}.
            Vec2 e{std::fabs(axisX.x) + std::fabs(axisY.x),
                   std::fabs(axisX.y) + std::fabs(axisY.y)};
            grow(center - e, center + e);
            break;
        }
        case Kind::Segment:
            grow({std::min(a.x, b.x), std::min(a.y, b.y)},
                 {std::max(a.x, b.x), std::max(a.y, b.y)});
            break;
    }
}

bool ShapePiece::NearlyEquals(const ShapePiece& o, float tol) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Circle:
            return Near(center, o.center, tol) && std::fabs(radius - o.radius) <= tol;
        case Kind::Box:
            return Near(center, o.center, tol) && Near(axisX, o.axisX, tol) &&
                   Near(axisY, o.axisY, tol);
        case Kind::Segment:
            // End points are compared in order, so the same segment with its ends swapped counts
            // as different.
            return Near(a, o.a, tol) && Near(b, o.b, tol);
    }
    return false;
}

bool NearlyEqual(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b) {
    if (a.size() != b.size()) return false;
    // Order matters here too: equal pieces listed in another order do not match.
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].NearlyEquals(b[i])) return false;
    return true;
}

Bounds BoundsOf(const std::vector<ShapePiece>& pieces) {
    // Without this return, the infinite start values would add up to NaN in the centre.
    if (pieces.empty()) return {};
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inside out so that the first piece replaces both corners. Corners {-1, -1} and {3, 1}
    // end as centre {1, 0} and half extents {2, 1}.
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    for (const auto& p : pieces) p.Extend(lo, hi);
    Vec2 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    return {{c.x, c.y, 0}, {e.x, e.y, 0}};
}

}  // namespace engine
