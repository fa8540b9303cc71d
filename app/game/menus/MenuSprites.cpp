/*
 * Draws the icons by testing points against shapes, with no image files. Icon paints layers from
 * back to front on one bitmap; for each pixel Paint asks Coverage how much of it the shape fills
 * and Over blends the colour in by that share. The public functions keep each finished sprite in a
 * static.
 */
#include "app/game/menus/MenuSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace game::MenuSprites {
namespace {

using engine::Color;
using engine::Rgba8;

// A shape in unit coordinates: x to the right, y up, the icon's centre at (0.5, 0.5).
using Shape = std::function<bool(float x, float y)>;

constexpr Color OnDisc = Color::FromRGBA8(120, 80, 210);
constexpr Color OffDisc = Color::FromRGBA8(150, 146, 170);
constexpr Color SlashRed = Color::FromRGBA8(226, 52, 60);
// Gives 4 x 4 = 16 samples a pixel, so edges have steps of 1/16; the cost grows with the square.
constexpr int Samples = 4;  // per axis, for antialiased edges

Rgba8 Over(Rgba8 bottom, Color top, float coverage) {
    const float a = std::clamp(top.a * coverage, 0.0f, 1.0f);
    const float b = bottom.a / 255.0f;
    // Dividing by the combined alpha keeps edge colours undimmed: white at coverage 0.5 on an
    // empty pixel stays 255 white with alpha 128. The early return avoids dividing by zero.
    const float out = a + b * (1 - a);
    if (out <= 0) return {};
    auto mix = [&](float t, uint8_t u) {
        return static_cast<uint8_t>(std::lround((t * a + (u / 255.0f) * b * (1 - a)) / out * 255));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<uint8_t>(std::lround(out * 255))};
}

// The share of the pixel's samples inside the shape.
float Coverage(const Shape& shape, int px, int py) {
    int inside = 0;
    for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx) {
            // Samples sit at the centres of their sub-cells; the first in pixel 0 is at 0.125 /
            // 128.
            const float x =
                (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / Samples) / IconSize;
            const float y =
                (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / Samples) / IconSize;
            if (shape(x, y)) ++inside;
        }
    return static_cast<float>(inside) / (Samples * Samples);
}

void Paint(engine::Bitmap& pixels, const Shape& shape, Color color) {
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x)
            if (const float c = Coverage(shape, x, y); c > 0)
                pixels.Set(x, y, Over(pixels.At(x, y), color, c));
}

float Distance(float x, float y, float cx, float cy) {
    return std::hypot(x - cx, y - cy);
}

bool Rim(float x, float y) {
    // Stops 0.01, about 1.3 pixels, short of the bitmap's edge, so the circle isn't clipped.
    return Distance(x, y, 0.5f, 0.5f) <= 0.49f;
}
bool Disc(float x, float y) {
    // Leaves 0.05 of the rim visible, 6.4 pixels.
    return Distance(x, y, 0.5f, 0.5f) <= 0.44f;
}

// A pair of beamed eighth notes.
bool Note(float x, float y) {
    auto head = [](float x, float y, float cx, float cy) {
        // Turns the point into the axes of an ellipse tilted by 0.35 radians.
        const float c = std::cos(0.35f), s = std::sin(0.35f);
        const float u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
        return (u * u) / (0.085f * 0.085f) + (v * v) / (0.062f * 0.062f) <= 1;
    };
    // The beam's top climbs from 0.72 at the left stem to 0.77 at the right one; both stems end on
    // it.
    const float beamTop = 0.72f + (x - 0.41f) / 0.32f * 0.05f;
    const bool stem1 = x >= 0.41f && x <= 0.455f && y >= 0.33f && y <= beamTop;
    const bool stem2 = x >= 0.685f && x <= 0.73f && y >= 0.38f && y <= beamTop;
    const bool beam = x >= 0.41f && x <= 0.73f && y <= beamTop && y >= beamTop - 0.09f;
    return head(x, y, 0.36f, 0.33f) || head(x, y, 0.635f, 0.38f) || stem1 || stem2 || beam;
}

// A loudspeaker with two sound waves.
bool Speaker(float x, float y) {
    const float dy = std::abs(y - 0.5f);
    const bool body = x >= 0.22f && x <= 0.36f && dy <= 0.1f;
    // The cone's half height widens from 0.1 to 0.25.
    const bool cone = x >= 0.36f && x <= 0.52f && dy <= 0.1f + (x - 0.36f) / 0.16f * 0.15f;
    const float r = Distance(x, y, 0.54f, 0.5f);
    // Limits the waves to arcs of 0.9 radians either side of straight right.
    const float angle = std::abs(std::atan2(y - 0.5f, x - 0.54f));
    const bool wave =
        x > 0.54f && angle <= 0.9f && ((r >= 0.11f && r <= 0.155f) || (r >= 0.21f && r <= 0.255f));
    return body || cone || wave;
}

// A cog with eight teeth and a hole.
bool Gear(float x, float y) {
    const float r = Distance(x, y, 0.5f, 0.5f);
    const float angle = std::atan2(y - 0.5f, x - 0.5f);
    // The cosine peaks eight times a turn, once per tooth.
    const bool tooth = std::cos(8 * angle) > 0.1f && r <= 0.34f;
    return (r <= 0.265f || tooth) && r >= 0.105f;
}

// The slash across an "off" icon, from top left to bottom right, and its white edge.
bool Slash(float x, float y, float halfWidth) {
    // Distance from the line x + y = 1: the point (0.5, 0.6) is 0.1 / 1.414 = 0.071 away, just
    // outside the white edge's 0.065.
    const float across = std::abs(x + y - 1) / std::numbers::sqrt2_v<float>;
    return across <= halfWidth && Distance(x, y, 0.5f, 0.5f) <= 0.36f;
}

std::shared_ptr<engine::Sprite> Icon(const Shape& glyph, bool off) {
    engine::Bitmap pixels(IconSize, IconSize);
    Paint(pixels, Rim, Color::White());
    Paint(pixels, Disc, off ? OffDisc : OnDisc);
    // The off glyph is partly transparent, so the grey disc dulls it.
    Paint(pixels, glyph, off ? Color(1, 1, 1, 0.75f) : Color::White());
    if (off) {
        // The wider white slash must come first; the red one then leaves 0.025, or 3.2 pixels, of
        // it on each side.
        Paint(
            pixels, [](float x, float y) { return Slash(x, y, 0.065f); }, Color::White());
        Paint(
            pixels, [](float x, float y) { return Slash(x, y, 0.04f); }, SlashRed);
    }
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(pixels)));
}

}  // namespace

std::shared_ptr<engine::Sprite> MusicOn() {
    // The first call pays for 3 layers * 128 * 128 * 16 = 786,432 shape tests; later calls only
    // copy the pointer.
    static const auto sprite = Icon(Note, false);
    return sprite;
}

std::shared_ptr<engine::Sprite> MusicOff() {
    static const auto sprite = Icon(Note, true);
    return sprite;
}

std::shared_ptr<engine::Sprite> SoundOn() {
    static const auto sprite = Icon(Speaker, false);
    return sprite;
}

std::shared_ptr<engine::Sprite> SoundOff() {
    static const auto sprite = Icon(Speaker, true);
    return sprite;
}

std::shared_ptr<engine::Sprite> Settings() {
    static const auto sprite = Icon(Gear, false);
    return sprite;
}

}  // namespace game::MenuSprites
