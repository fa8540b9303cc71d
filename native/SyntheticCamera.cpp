/*
 * Draws pictures and computes landmarks from a frame index alone, with no stored state, so the
 * same index and size give the same result in any order of calls. Both methods ask HandCentre for
 * the hand's position, which keeps the bright square and the right-hand landmarks together.
 */
#include "native/SyntheticCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace native {
namespace {

constexpr float Pi = 3.14159265f;

// Where the hand is at a frame: a slow circle in the right half of the picture.
void HandCentre(std::int64_t index, float& x, float& y) {
    // The remainder is taken before the conversion to float, so large indices lose no precision.
    // The circle closes every 120 frames: index 30 gives a quarter turn, which puts the hand at x
    // 0.65, y 0.7.
    const float phase = static_cast<float>(index % 120) / 120.0f * 2.0f * Pi;
    x = 0.65f + 0.15f * std::cos(phase);
    y = 0.5f + 0.2f * std::sin(phase);
}

}  // namespace

std::vector<std::uint8_t> SyntheticCamera::Frame(std::int64_t index, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    float handX = 0;
    float handY = 0;
    HandCentre(index, handX, handY);
    // Both distance tests are strict, so the square is 2 * half - 1 pixels wide: height 100 gives
    // half 10 and 19 pixels. The minimum of 1 keeps one pixel when height is below 10.
    const int half = std::max(1, height / 10);
    const int cx = static_cast<int>(handX * width);
    const int cy = static_cast<int>(handY * height);
    const auto shift = static_cast<int>(index % 256);
    std::size_t at = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const bool hand = std::abs(column - cx) < half && std::abs(row - cy) < half;
            pixels[at++] =
                hand ? 255 : static_cast<std::uint8_t>((column * 255 / width + shift) % 256);
            pixels[at++] = hand ? 224 : static_cast<std::uint8_t>(row * 255 / height);
            pixels[at++] = hand ? 189 : 96;
            pixels[at++] = 255;
        }
    }
    return pixels;
}

SyntheticCamera::Landmarks SyntheticCamera::LandmarksOf(std::int64_t index) {
    Landmarks points{};
    float handX = 0;
    float handY = 0;
    HandCentre(index, handX, handY);
    for (int point = 0; point < PointCount; ++point) {
        float x = 0;
        float y = 0;
        const float angle = static_cast<float>(point) * 0.7f;
        if (point < 33) {  // pose: around the body centre
            x = 0.5f + 0.2f * std::cos(angle);
            y = 0.55f + 0.3f * std::sin(angle);
        } else if (point < 54) {  // left hand: resting low on the left
            x = 0.3f + 0.03f * std::cos(angle);
            y = 0.8f + 0.03f * std::sin(angle);
        } else {  // right hand: the one that signs
            x = handX + 0.03f * std::cos(angle);
            y = handY + 0.03f * std::sin(angle);
        }
        points[point * Coordinates] = x;
        points[point * Coordinates + 1] = y;
        points[point * Coordinates + 2] = 0.01f * std::sin(angle);
    }
    return points;
}

}  // namespace native
