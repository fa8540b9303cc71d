/*
 * Paints the popups' pictures pixel by pixel and hands them out as shared sprites. Shapes start as
 * a signed distance to an edge, which becomes a coverage from 0 to 1, which weights a colour
 * blended onto the bitmap; the finished bitmap moves into a texture. Sprites are made on first
 * request and kept in function statics, so later requests return the same object. The caches in
 * RoundedRect and Combo are filled without a lock, so calls to them must not overlap on different
 * threads.
 */
#include "app/game/popups/PopupSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace game::PopupSprites {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Rgba8;

// Signed distance in pixels from (x, y) to a rounded rectangle of w x h centred in the picture,
// negative inside.
float RoundedDistance(float x, float y, float w, float h, float radius) {
    const float qx = std::abs(x - w / 2) - (w / 2 - radius);
    const float qy = std::abs(y - h / 2) - (h / 2 - radius);
    // Only the part beyond the corner centres counts here. For 100 x 40 with radius 10, the point
    // (100, 20) gives qx 10 and qy -10, so 10 - 10 = 0, on the edge; the centre gives -10 - 10 =
    // -20, its distance to the nearest side.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// `top` over `bottom`, straight alpha.
Rgba8 Over(Rgba8 bottom, Color top, float coverage) {
    const float a = std::clamp(top.a * coverage, 0.0f, 1.0f);
    const float b = bottom.a / 255.0f;
    const float out = a + b * (1 - a);
    // Leaves before the division by `out` below.
    if (out <= 0) return {};
    auto mix = [&](float t, uint8_t u) {
        // Straight alpha stores colour unweighted, so the weighted sum is divided by the resulting
        // alpha. White at half coverage over opaque black gives 0.5 / 1 * 255, rounded to 128.
        return static_cast<uint8_t>(std::lround((t * a + (u / 255.0f) * b * (1 - a)) / out * 255));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<uint8_t>(std::lround(out * 255))};
}

Bitmap DrawRounded(int width, int height, int radius, Color fill, Color border, int borderWidth) {
    Bitmap pixels(width, height);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // A radius above half the shorter side would break the distance formula; 300 x 100 with radius
    // 80 is drawn with 50, a pill.
    const auto r = static_cast<float>(std::min(radius, std::min(width, height) / 2));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distances are measured at pixel centres, hence the half.
            const float d = RoundedDistance(static_cast<float>(x) + 0.5f,
                                            static_cast<float>(y) + 0.5f, w, h, r);
            // The edge fades over one pixel: distance -0.5 is full coverage, 0 is half, 0.5 is
            // none.
            const float shape = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (shape <= 0) continue;
            // The border colour covers the whole shape, not just a ring, so a translucent fill
            // lets it show through. Without a border this coat has zero coverage.
            Rgba8 p = Over({}, border, borderWidth > 0 ? shape : 0);
            // Adding the border width moves the edge inward: with a width of 10, a pixel 4 inside
            // gets no fill and one 20 inside gets full fill.
            const float inner =
                std::clamp(0.5f - (d + static_cast<float>(borderWidth)), 0.0f, 1.0f);
            p = Over(p, fill, borderWidth > 0 ? inner : shape);
            pixels.Set(x, y, p);
        }
    }
    return pixels;
}

std::shared_ptr<engine::Sprite> ToSprite(Bitmap pixels) {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(pixels)));
}

// Draws the text centred on the picture in `color`, with a dark outline `outline` pixels wide.
void DrawWord(Bitmap& pixels, const std::string& text, int fontSize, Color color, int outline) {
    const std::shared_ptr<engine::Font>& font = engine::Font::Default();
    // Without a font or glyphs the picture is left as it was, so a banner appears without its
    // word.
    if (!font) return;
    engine::TextStyle style;
    style.fontSize = fontSize;
    style.fontStyle = engine::FontStyle::Bold;
    const Bitmap glyphs = font->Rasterize(text, style);
    if (glyphs.Empty()) return;
    const int x0 = (pixels.Width() - glyphs.Width()) / 2;
    const int y0 = (pixels.Height() - glyphs.Height()) / 2;
    auto stamp = [&](int dx, int dy, Color tint) {
        for (int y = 0; y < glyphs.Height(); ++y)
            for (int x = 0; x < glyphs.Width(); ++x) {
                // Only the glyph's alpha is used, as coverage; the tint supplies the colour.
                const float a = glyphs.At(x, y).a / 255.0f;
                if (a <= 0) continue;
                const int px = x0 + x + dx, py = y0 + y + dy;
                pixels.Set(px, py, Over(pixels.At(px, py), tint, a));
            }
    };
    const Color dark = Color::FromRGBA8(40, 20, 70);
    // The outline is the word stamped at a grid of offsets. A width of 5 steps by 2 through -5,
    // -3, -1, 1, 3, 5, giving 36 stamps. The step is at least 1, because a width of 1 would halve
    // to 0 and loop forever.
    for (int dy = -outline; dy <= outline; dy += std::max(1, outline / 2))
        for (int dx = -outline; dx <= outline; dx += std::max(1, outline / 2))
            if (dx != 0 || dy != 0) stamp(dx, dy, dark);
    // Stamped last so that it covers the dark copies.
    stamp(0, 0, color);
}

std::shared_ptr<engine::Sprite> Disc(Color fill, Color rim, float rimWidth, int size) {
    Bitmap pixels(size, size);
    const float c = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The radius is one pixel short of half the size, which keeps the soft edge inside the
            // picture: size 48 gives radius 23, and a rim of 4 leaves the fill 19.
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) -
                (c - 1);
            const float shape = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (shape <= 0) continue;
            Rgba8 p = Over({}, rim, shape);
            p = Over(p, fill, std::clamp(0.5f - (d + rimWidth), 0.0f, 1.0f));
            pixels.Set(x, y, p);
        }
    return ToSprite(std::move(pixels));
}

}  // namespace

std::shared_ptr<engine::Sprite> RoundedRect(int width, int height, int radius, Color fill,
                                            Color border, int borderWidth) {
    using Key = std::tuple<int, int, int, uint32_t, uint32_t, int>;
    // Colours are compared at 8 bits a channel, so two that round to the same bytes share a
    // sprite.
    auto pack = [](Color c) {
        const Rgba8 p = Rgba8::FromColor(c);
        return static_cast<uint32_t>(p.r) << 24 | static_cast<uint32_t>(p.g) << 16 |
               static_cast<uint32_t>(p.b) << 8 | p.a;
    };
    static std::map<Key, std::shared_ptr<engine::Sprite>> made;
    const Key key{width, height, radius, pack(fill), pack(border), borderWidth};
    // A new key inserts a null entry, and the reference lets the drawing below fill it in place.
    auto& sprite = made[key];
    // A zero or negative size is drawn as one pixel but stays in the key as given.
    if (!sprite)
        sprite = ToSprite(DrawRounded(std::max(width, 1), std::max(height, 1), radius, fill, border,
                                      borderWidth));
    return sprite;
}

std::shared_ptr<engine::Sprite> Combo(ComboLevel level) {
    struct Look {
        const char* word;
        Color fill;
    };
    // Indexed by the level's value, so the order must follow the enumeration, and the length must
    // equal that of `made`, the only one checked.
    static const std::array<Look, 5> looks{{
        {"Nice!", Color::FromRGBA8(70, 170, 240)},
        {"Good!", Color::FromRGBA8(60, 190, 110)},
        {"Very Good!", Color::FromRGBA8(250, 160, 40)},
        {"Wonderful!", Color::FromRGBA8(230, 80, 150)},
        {"Fantastic!", Color::FromRGBA8(150, 70, 230)},
    }};
    static std::array<std::shared_ptr<engine::Sprite>, 5> made;
    const auto index = static_cast<size_t>(level);
    if (index >= made.size()) return nullptr;
    // The word goes on before the bitmap is moved into the sprite, and the result is kept for this
    // level.
    if (!made[index]) {
        Bitmap pixels = DrawRounded(560, 200, 90, looks[index].fill, Color::White(), 10);
        DrawWord(pixels, looks[index].word, 84, Color::White(), 5);
        made[index] = ToSprite(std::move(pixels));
    }
    return made[index];
}

std::shared_ptr<engine::Sprite> DotOn() {
    static const std::shared_ptr<engine::Sprite> sprite =
        Disc(Color::FromRGBA8(255, 170, 40), Color::White(), 4, 48);
    return sprite;
}

std::shared_ptr<engine::Sprite> DotOff() {
    // Same size and rim width as the lit dot, so swapping the two does not shift the outline.
    static const std::shared_ptr<engine::Sprite> sprite =
        Disc(Color::FromRGBA8(190, 196, 214), Color::FromRGBA8(150, 156, 176), 4, 48);
    return sprite;
}

std::shared_ptr<engine::Sprite> Coin() {
    static const std::shared_ptr<engine::Sprite> sprite =
        Disc(Color::FromRGBA8(255, 200, 40), Color::FromRGBA8(210, 140, 20), 8, 96);
    return sprite;
}

std::shared_ptr<engine::Sprite> TopRow() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        // Drawn for the large goal icon (300 x 250 canvas units, centred 62 units above where the
        // other goal icons sit): the two top rows of a board, low in a mostly clear picture.
        constexpr int Width = 300, Height = 250;
        constexpr float Radius = 26, CentreY = 63;
        Bitmap pixels(Width, Height);
        const std::array<Color, 7> colours{
            Color::FromRGBA8(230, 60, 60),  Color::FromRGBA8(60, 130, 230),
            Color::FromRGBA8(250, 200, 40), Color::FromRGBA8(70, 190, 90),
            Color::FromRGBA8(170, 80, 220), Color::FromRGBA8(250, 140, 40),
            Color::FromRGBA8(60, 190, 200)};
        auto bubble = [&](float cx, float cy, Color colour) {
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x) {
                    const float d = std::hypot(static_cast<float>(x) + 0.5f - cx,
                                               static_cast<float>(y) + 0.5f - cy) -
                                    Radius;
                    const float rim = std::clamp(0.5f - d, 0.0f, 1.0f);
                    if (rim <= 0) continue;
                    // Blends over what is already there, so a neighbour's soft edge is not wiped
                    // out.
                    Rgba8 p = Over(pixels.At(x, y), Color::White(), rim);
                    p = Over(p, colour, std::clamp(0.5f - (d + 3), 0.0f, 1.0f));
                    pixels.Set(x, y, p);
                }
        };
        // One diameter apart, so neighbours in a row touch. The row of four has centres at x 72,
        // 124, 176 and 228, the row of three at 98, 150 and 202, in the gaps between them.
        const float step = 2 * Radius;
        for (int i = 0; i < 4; ++i)
            bubble(Width / 2.0f + (static_cast<float>(i) - 1.5f) * step, CentreY + Radius * 0.9f,
                   colours[static_cast<size_t>(i)]);
        // The rows lie 1.8 radii apart, 46.8 pixels, which puts diagonal neighbours about 53.5
        // apart, just clear of the 52 at which they would touch.
        for (int i = 0; i < 3; ++i)
            bubble(Width / 2.0f + (static_cast<float>(i) - 1) * step, CentreY - Radius * 0.9f,
                   colours[static_cast<size_t>(i + 4)]);
        return ToSprite(std::move(pixels));
    }();
    return sprite;
}

}  // namespace game::PopupSprites
