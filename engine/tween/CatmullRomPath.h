#pragma once
// CatmullRomPath: a smooth curve through a list of points, walked at constant speed. The curve
// passes through every point; position 0 is the first point and 1 the last, exactly. Speed is made
// even by a length table of `resolution` samples per segment between two points.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // Points closer than a micro-unit to the previous one are dropped, so repeats cost nothing.
    explicit CatmullRomPath(std::vector<Vec3> points, int resolution = 10);

    // The point at `fraction` (clamped to [0, 1]) of the path's length.
    [[nodiscard]] Vec3 Evaluate(float fraction) const;
    [[nodiscard]] float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The fraction of the length at which the path reaches its i-th (kept) point.
    [[nodiscard]] float PointFraction(size_t index) const;
    [[nodiscard]] const std::vector<Vec3>& Points() const { return points_; }

private:
    // The curve of segment `segment` (from point i to i + 1) at parameter u in [0, 1].
    [[nodiscard]] Vec3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vec3> points_;
    int resolution_ = 10;
    std::vector<float> lengths_;  // cumulative length at every sample, segment by segment
};

}  // namespace engine
