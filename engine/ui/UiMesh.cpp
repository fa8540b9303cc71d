/*
 * Builds indexed triangles for graphics and measures the result. Both Add methods append after the
 * vertices already present, so one mesh can gather several shapes.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace engine {

void UiMesh::AddQuad(Rect r, Rect uv, Color color) {
    auto base = static_cast<uint16_t>(vertices.size());
    vertices.push_back({{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, color});
    vertices.push_back({{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, color});
    vertices.push_back({{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, color});
    vertices.push_back({{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, color});
    // Two triangles share the diagonal from corner 0 to corner 2. With four vertices already in
    // the mesh, the indices added are 4, 5, 6, 6, 7, 4.
    for (uint16_t i : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint16_t>(base + i));
}

void UiMesh::AddFan(const std::vector<UiVertex>& polygon) {
    if (polygon.size() < 3) return;
    auto base = static_cast<uint16_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Yields two triangles fewer than there are vertices: a pentagon gives (0,1,2), (0,2,3) and
    // (0,3,4).
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        indices.push_back(base);
        indices.push_back(static_cast<uint16_t>(base + i));
        indices.push_back(static_cast<uint16_t>(base + i + 1));
    }
}

float UiMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
             c = vertices[indices[i + 2]].position;
        // Half the cross product of two edges. The absolute value keeps triangles of opposite
        // winding from cancelling out; overlapping ones are counted twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

Rect UiMesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, as starting from zero would pull the origin into the box.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (auto& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
