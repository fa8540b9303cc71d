#pragma once
// ShapePiece: one convex piece of a collider's geometry in some 2D frame (a body's frame or the
// world): a circle, an oriented box given by its centre and two half-axis vectors, or a segment.
// Colliders describe themselves as pieces; the physics world turns pieces into Box2D shapes, and
// bounds and point tests are computed from them directly, so they are exact (no contact skin).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ShapePiece {
    enum class Kind { Circle, Box, Segment };

    Kind kind = Kind::Circle;
    Vec2 center;        // circle, box
    float radius = 0;   // circle
    Vec2 axisX, axisY;  // box: half-size vectors along the box's own x and y
    Vec2 a, b;          // segment ends

    [[nodiscard]] static ShapePiece Circle(Vec2 center, float radius);
    [[nodiscard]] static ShapePiece Box(Vec2 center, Vec2 axisX, Vec2 axisY);
    [[nodiscard]] static ShapePiece Segment(Vec2 a, Vec2 b);

    // True when the piece has no extent Box2D could simulate (a point, a flat box, a zero segment).
    [[nodiscard]] bool Degenerate() const;
    // Inclusive containment; segments contain nothing (they have no area).
    [[nodiscard]] bool Contains(Vec2 p) const;
    // Grows [lo, hi] to cover the piece.
    void Extend(Vec2& lo, Vec2& hi) const;
    // Equal within `tolerance` in every coordinate.
    [[nodiscard]] bool NearlyEquals(const ShapePiece& o, float tolerance = 1e-5f) const;
};

// Equal lists, piece by piece, within the tolerance of ShapePiece::NearlyEquals.
[[nodiscard]] bool NearlyEqual(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b);

// The axis-aligned box around the pieces (zero extents at the origin for none).
[[nodiscard]] Bounds BoundsOf(const std::vector<ShapePiece>& pieces);

}  // namespace engine
