/*
 * Turns a fraction of the path's length into a point on a cubic spline. The constructor measures
 * the curve in short chords and stores their running total. Evaluate searches that table for the
 * chord holding the wanted length, then turns it back into a segment and parameter for
 * SegmentPoint. Fewer than two kept points leave the table empty, so Length() is 0.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : resolution_(std::max(resolution, 1)) {
    for (const Vec3& p : points)
        if (points_.empty() || Vec3::Distance(points_.back(), p) > 1e-6f) points_.push_back(p);
    if (points_.size() < 2) return;
    lengths_.push_back(0);
    Vec3 prev = points_[0];
    for (size_t s = 0; s + 1 < points_.size(); ++s)
        for (int k = 1; k <= resolution_; ++k) {
            // The last sample of a segment is the stored point itself, so rounding in the cubic
            // cannot shift it. Three points at resolution 10 give 21 table entries.
            Vec3 p = k == resolution_ ? points_[s + 1] : SegmentPoint(s, float(k) / resolution_);
            lengths_.push_back(lengths_.back() + Vec3::Distance(prev, p));
            prev = p;
        }
}

Vec3 CatmullRomPath::SegmentPoint(size_t s, float u) const {
    // The ends get a mirrored neighbour so the curve leaves and arrives along its end segments.
    const Vec3& p1 = points_[s];
    const Vec3& p2 = points_[s + 1];
    Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2 - p2;
    Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2 - p1;
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vec3 CatmullRomPath::Evaluate(float fraction) const {
    if (points_.empty()) return {};
    // The negated test also catches NaN, which then yields the first point.
    if (points_.size() == 1 || !(fraction > 0)) return points_.front();
    if (fraction >= 1 || Length() <= 0) return fraction >= 1 ? points_.back() : points_.front();
    float target = fraction * Length();
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
    size_t i = static_cast<size_t>(it - lengths_.begin());  // sample i is past the target
    if (i >= lengths_.size()) return points_.back();
    float span = lengths_[i] - lengths_[i - 1];
    float local = span > 0 ? (target - lengths_[i - 1]) / span : 0;
    size_t sample = i - 1;  // samples are numbered from 0 at the first point
    // At resolution 10, sample 13 with local 0.5 is segment 1 at u = (3 + 0.5) / 10 = 0.35.
    size_t segment = sample / resolution_;
    float u = (float(sample % resolution_) + local) / resolution_;
    return SegmentPoint(segment, u);
}

float CatmullRomPath::PointFraction(size_t index) const {
    if (Length() <= 0 || index >= points_.size()) return index == 0 ? 0.0f : 1.0f;
    // Point i sits at table entry i * resolution_, for example point 2 at entry 20 for resolution
    // 10.
    return lengths_[index * resolution_] / Length();
}

}  // namespace engine
