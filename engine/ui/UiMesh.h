#pragma once
// UiMesh: the triangles a graphic draws, in its rect transform's local space, with texture
// coordinates and colours. Graphics fill one from their settings; the renderer maps it to the
// screen and tests check its shape.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint16_t> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Adds a quad over `rect` showing the `uv` rectangle (corners in the same order).
    void AddQuad(Rect rect, Rect uv, Color color);
    // Adds a convex polygon as a fan from its first vertex.
    void AddFan(const std::vector<UiVertex>& polygon);
    [[nodiscard]] size_t TriangleCount() const { return indices.size() / 3; }
    // The summed area of the triangles (a filled shape's coverage).
    [[nodiscard]] float Area() const;
    // The box around every vertex (a zero rect for an empty mesh).
    [[nodiscard]] Rect Bounds() const;
};

}  // namespace engine
