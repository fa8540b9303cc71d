#pragma once
// The camera of the stand-in: frames made in memory from their index, so every run sees the same
// pictures and landmarks. A frame shows a moving colour gradient with a bright square where the
// signing hand is; its landmarks are the pose and both hands of a synthetic signer.
#include <array>
#include <cstdint>
#include <vector>

namespace native {

class SyntheticCamera {
public:
    // Pose (33 points) and two hands (21 points each), x, y and z per point.
    static constexpr int PointCount = 33 + 21 + 21;
    static constexpr int Coordinates = 3;
    using Landmarks = std::array<float, PointCount * Coordinates>;

    // RGBA bytes, rows from the top, `width` * `height` * 4 bytes.
    [[nodiscard]] static std::vector<std::uint8_t> Frame(std::int64_t index, int width, int height);
    // Normalised image coordinates in [0, 1] for x and y; z around 0.
    [[nodiscard]] static Landmarks LandmarksOf(std::int64_t index);
};

}  // namespace native
