#pragma once
// Bitmap: an image in memory, 8-bit RGBA with straight alpha. Rows run bottom-up (row 0 is the
// bottom of the picture), the way GL stores textures, so pixel (x, y) matches texture and screen
// coordinates with the origin at the bottom-left. PNG files are converted on load and save.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 FromColor(Color c);
    [[nodiscard]] Color ToColor() const { return Color::FromRGBA8(r, g, b, a); }
};

class Bitmap {
public:
    Bitmap() = default;
    // A width x height image filled with one colour (transparent black unless told).
    Bitmap(int width, int height, Rgba8 fill = {});

    // Largest width and height Load accepts.
    static constexpr uint32_t kMaxSide = 8192;

    // Reads a PNG, JPEG, GIF or BMP image; nullopt with a logged error on failure. The size its
    // header claims is checked before decoding: an image wider or taller than kMaxSide is refused.
    static std::optional<Bitmap> Load(const std::string& path);
    // Wraps pixels given top row first (decoders and text rasterisers produce that order).
    static Bitmap FromTopDown(int width, int height, const uint8_t* rgba, size_t rowBytes);
    // Writes a PNG; false with a logged error on failure.
    bool SavePng(const std::string& path) const;

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool Empty() const { return width_ == 0 || height_ == 0; }
    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    [[nodiscard]] Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 value);
    void Fill(Rgba8 value);
    // Row-major bottom-up RGBA bytes, width * height * 4 of them.
    [[nodiscard]] const uint8_t* Data() const { return pixels_.data(); }
    [[nodiscard]] uint8_t* Data() { return pixels_.data(); }
    void FlipVertically();

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
