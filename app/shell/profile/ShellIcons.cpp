/*
 * Draws the shell's icons pixel by pixel from signed distance functions. Small builders return a
 * shape as a function, Union and Subtract combine shapes into new ones, and Paint samples a stack
 * of coloured layers at each pixel and wraps the result in a sprite. The public methods describe
 * their layers and go through Cached, whose one map runs the drawing on the first request for a
 * key. The colour is painted into the pixels, so it has to be part of that key.
 */
#include "app/shell/profile/ShellIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace shell {
namespace {

using engine::Color;
using engine::Vec2;

// A shape as its signed distance in pixels: negative inside, positive outside.
using Shape = std::function<float(Vec2)>;

Shape Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; };
}

// A rectangle of half-size `half` centred at `centre`, turned by `angle` radians, its corners
// rounded by `radius`.
Shape Box(Vec2 centre, Vec2 half, float angle = 0, float radius = 0) {
    // Taken once here, because the returned function runs for each pixel.
    const float c = std::cos(angle), s = std::sin(angle);
    return [=](Vec2 p) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        // Turns the point into the box's own axes, folds it into one quadrant and measures from a
        // core shrunk by the radius. With half {40, 34} and radius 30 the core's half-size is 10
        // by 4, and taking off 30 at the end grows it back with round corners. A true rounded box
        // needs a radius no larger than either half-size.
        const float u = std::fabs(dx * c + dy * s) - (half.x - radius);
        const float v = std::fabs(-dx * s + dy * c) - (half.y - radius);
        const float outside = std::hypot(std::max(u, 0.0f), std::max(v, 0.0f));
        return outside + std::min(std::max(u, v), 0.0f) - radius;
    };
}

// A closed polygon through the points (any winding).
Shape Polygon(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 p) {
        float best = 1e9f;
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is measured too.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 a = points[j], b = points[i];
            const float ex = b.x - a.x, ey = b.y - a.y;
            // The nearest place on the edge, 0 at a and 1 at b. The floor on the squared length
            // avoids a division by zero when two neighbouring points coincide.
            const float t = std::clamp(
                ((p.x - a.x) * ex + (p.y - a.y) * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f,
                1.0f);
            best = std::min(best, std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey));
            // Flips for each edge that a ray going right from p crosses, so an odd count means
            // inside. A horizontal edge fails the first test, which keeps b.y - a.y from being
            // zero in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ex)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape Union(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
// Negating b turns it inside out, so a point stays inside only when it is in a and not in b.
Shape Subtract(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

struct Layer {
    Shape shape;
    Color color;
};

// Paints the layers over each other, each edge blended over one pixel. Coordinates run from the
// bottom-left corner, y up, as the bitmap stores rows.
std::shared_ptr<engine::Sprite> Paint(int width, int height, const std::vector<Layer>& layers) {
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sampled at the pixel's centre, which makes the half-pixel ramp below symmetric.
            const Vec2 p{x + 0.5f, y + 0.5f};
            Color out = Color::Clear();
            for (const Layer& layer : layers) {
                // Distance becomes coverage: 0.5 on the edge itself, 1 from half a pixel inside, 0
                // from half a pixel outside.
                const float cover = std::clamp(0.5f - layer.shape(p), 0.0f, 1.0f) * layer.color.a;
                if (cover <= 0) continue;
                // Source-over blending with colours not multiplied by alpha, hence the division by
                // a, which is above 0 because cover is. White at cover 0.5 over a clear pixel
                // gives white at alpha 0.5, not grey.
                const float a = cover + out.a * (1 - cover);
                auto blend = [&](float src, float dst) {
                    return (src * cover + dst * out.a * (1 - cover)) / a;
                };
                out = {blend(layer.color.r, out.r), blend(layer.color.g, out.g),
                       blend(layer.color.b, out.b), a};
            }
            bitmap.Set(x, y, engine::Rgba8::FromColor(out));
        }
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(bitmap)));
}

constexpr int IconSize = 128;
constexpr Vec2 Middle{IconSize / 2.0f, IconSize / 2.0f};

// Moves each channel the given share of its way to 1 and keeps alpha: 0.5 lightened by 0.3 becomes
// 0.65.
Color Lighter(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

using Key = std::tuple<int, float, float, float, float, float, float, float, float, int, int>;

// Draws once per distinct request and hands out the same sprite afterwards.
std::shared_ptr<engine::Sprite> Cached(
    Key key, const std::function<std::shared_ptr<engine::Sprite>()>& draw) {
    // Holds its sprites until the program ends, so a picture is kept even when no caller uses it
    // any more.
    static std::map<Key, std::shared_ptr<engine::Sprite>> cache;
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    return cache[key] = draw();
}

// The kind tells apart pictures of equal colours, so each public method needs a number of its own.
// Arguments a picture does not use stay at their defaults.
Key KeyOf(int kind, Color a, Color b = {}, int width = 0, int height = 0) {
    return {kind, a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a, width, height};
}

}  // namespace

std::shared_ptr<engine::Sprite> ShellIcons::Disc(Color color) {
    return Cached(KeyOf(0, color), [&] {
        // The 2 pixel margin leaves room for the soft edge inside the bitmap.
        return Paint(IconSize, IconSize, {{Circle(Middle, IconSize / 2.0f - 2), color}});
    });
}

std::shared_ptr<engine::Sprite> ShellIcons::Flame(Color color) {
    return Cached(KeyOf(1, color), [&] {
        // A round body with a tip leaning a little to the right, and a smaller heart inside.
        const Shape outer = Union(
            Circle({64, 46}, 40),
            Polygon({{25, 54}, {38, 86}, {58, 108}, {74, 126}, {76, 100}, {94, 82}, {103, 54}}));
        // The polygon's lowest corners lie almost on the circle, so the join shows no step: at y =
        // 40 the circle spans about 46.5 to 81.5 and the corners sit at 47 and 81. The outer shape
        // is joined the same way.
        const Shape inner = Union(Circle({64, 36}, 18),
                                  Polygon({{47, 40}, {58, 66}, {67, 82}, {72, 62}, {81, 40}}));
        return Paint(IconSize, IconSize, {{outer, color}, {inner, Lighter(color, 0.3f)}});
    });
}

std::shared_ptr<engine::Sprite> ShellIcons::Person(Color figure, Color background) {
    return Cached(KeyOf(2, figure, background), [&] {
        const Shape disc = Circle(Middle, IconSize / 2.0f - 2);
        const Shape head = Circle({64, 80}, 21);
        // Shoulders: the top of a wide rounded box, cut off by the disc's edge.
        const Shape body = Box({64, 24}, {40, 34}, 0, 30);
        // The inner min joins head and body, the outer max keeps only what lies within the disc.
        // The body's top is at y = 58 and the head's bottom at 59, which leaves a thin gap between
        // them.
        const Shape figureShape = [=](Vec2 p) {
            return std::max(std::min(head(p), body(p)), disc(p));
        };
        return Paint(IconSize, IconSize, {{disc, background}, {figureShape, figure}});
    });
}

std::shared_ptr<engine::Sprite> ShellIcons::Gear(Color color) {
    return Cached(KeyOf(3, color), [&] {
        Shape gear = Circle(Middle, 38);
        constexpr int Teeth = 8;
        for (int i = 0; i < Teeth; ++i) {
            const float angle = i * std::numbers::pi_v<float> * 2 / Teeth;
            // Each tooth is turned with its angle, so its 12 pixel half-length points outwards. It
            // reaches from 32 to 56 pixels from the middle, and its inner end is buried in the 38
            // pixel body.
            const Vec2 at{Middle.x + 44 * std::cos(angle), Middle.y + 44 * std::sin(angle)};
            gear = Union(gear, Box(at, {12, 11}, angle, 3));
        }
        return Paint(IconSize, IconSize, {{Subtract(gear, Circle(Middle, 17)), color}});
    });
}

std::shared_ptr<engine::Sprite> ShellIcons::Pill(Color color, int width, int height) {
    // Raised before the key is built, so sizes 0, 1 and 2 share one picture and the bitmap is
    // never empty.
    width = std::max(width, 2);
    height = std::max(height, 2);
    return Cached(KeyOf(4, color, {}, width, height), [&] {
        const float h = height / 2.0f;
        return Paint(width, height,
                     {{Box({width / 2.0f, h}, {width / 2.0f, h}, 0, h - 0.5f), color}});
    });
}

}  // namespace shell
