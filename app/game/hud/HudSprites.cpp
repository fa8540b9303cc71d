/*
 * Draws the display's icons in code instead of loading image files. Each shape is a signed
 * distance function, built from circles, line segments or a polygon, which Draw samples at every
 * pixel and turns into a coloured sprite with soft edges. The public functions build their sprite
 * on the first call and return that same shared object afterwards, so a change made to one would
 * show wherever it is used.
 */
#include "app/game/hud/HudSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace game::HudSprites {
namespace {

constexpr int Size = 96;
constexpr float Pi = 3.14159265f;

using Coverage = std::function<float(float x, float y)>;  // signed distance, negative inside

std::shared_ptr<engine::Sprite> Draw(const Coverage& distance,
                                     engine::Rgba8 color = {255, 255, 255, 255}) {
    engine::Bitmap pixels(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Shape space: -1..1 across the texture.
            const float px = (static_cast<float>(x) + 0.5f) / Size * 2 - 1;
            // Adding 0.5 samples the pixel's centre: pixel 0 maps to about -0.99 and pixel 95 to
            // about 0.99.
            const float py = (static_cast<float>(y) + 0.5f) / Size * 2 - 1;
            // One shape unit is 48 pixels, so a distance of 0.01 becomes 0.48 pixels.
            const float d = distance(px, py) * Size * 0.5f;  // in pixels
            // The edge fades over one pixel: d of -0.5 or less is opaque, 0 is half covered, and
            // 0.5 or more is clear.
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            const auto a = static_cast<uint8_t>(std::lround(alpha * 255));
            pixels.Set(x, y, {color.r, color.g, color.b, static_cast<uint8_t>(a * color.a / 255)});
        }
    }
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(pixels)));
}

// Distance from a point to the nearest point of the segment a-b. The two ends must differ, since
// the squared length is a divisor.
float SegmentDistance(float px, float py, engine::Vec2 a, engine::Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // t is the projection along the segment, clamped to its ends. For a (0, 0), b (1, 0) and the
    // point (2, 0), t goes from 2 to 1 and the distance is 1.
    const float t =
        std::clamp(((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Distance to a polygon's edge, negative inside (even-odd rule).
float PolygonDistance(float px, float py, const std::vector<engine::Vec2>& points) {
    float best = 1e9f;
    bool inside = false;
    // j trails i by one and starts at the last point, so the edge that closes the polygon is
    // included.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const engine::Vec2 a = points[i], b = points[j];
        best = std::min(best, SegmentDistance(px, py, a, b));
        // Counts the edges crossed by a ray towards larger x; an odd count means inside. The first
        // test rejects horizontal edges, which keeps the division by b.y - a.y from dividing by
        // zero.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -best : best;
}

std::shared_ptr<engine::Sprite> DrawStar(engine::Rgba8 color) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are the five tips and odd ones the notches between them, placed 36 degrees
        // apart from 90 degrees.
        const float radius = i % 2 == 0 ? 0.95f : 0.42f;
        const float angle = Pi / 2 + static_cast<float>(i) * Pi / 5;
        // The shift of 0.05 centres the star better in y: its extent of about -0.77 to 0.95
        // becomes -0.82 to 0.90.
        points.push_back({radius * std::cos(angle), radius * std::sin(angle) - 0.05f});
    }
    return Draw([points](float x, float y) { return PolygonDistance(x, y, points); }, color);
}

}  // namespace

std::shared_ptr<engine::Sprite> Star() {
    static const std::shared_ptr<engine::Sprite> sprite = DrawStar({255, 206, 30, 255});
    return sprite;
}

std::shared_ptr<engine::Sprite> StarOff() {
    static const std::shared_ptr<engine::Sprite> sprite = DrawStar({70, 80, 110, 255});
    return sprite;
}

std::shared_ptr<engine::Sprite> Circle() {
    // A radius of 0.95 leaves 2.4 pixels to the texture's border, room for the soft edge.
    static const std::shared_ptr<engine::Sprite> sprite =
        Draw([](float x, float y) { return std::sqrt(x * x + y * y) - 0.95f; });
    return sprite;
}

std::shared_ptr<engine::Sprite> PlusBadge() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        engine::Bitmap pixels(Size, Size);
        const std::shared_ptr<engine::Sprite> disc = Draw(
            [](float x, float y) { return std::sqrt(x * x + y * y) - 0.95f; }, {60, 190, 80, 255});
        // The smaller of two segment distances joins the bars, and subtracting 0.14 widens them by
        // about 6.7 pixels on each side, with rounded ends.
        const std::shared_ptr<engine::Sprite> plus = Draw([](float x, float y) {
            return std::min(SegmentDistance(x, y, {-0.5f, 0}, {0.5f, 0}),
                            SegmentDistance(x, y, {0, -0.5f}, {0, 0.5f})) -
                   0.14f;
        });
        // The white plus over the green disc.
        auto* discTexture = static_cast<engine::Texture2D*>(disc->GetTexture().get());
        // Both casts rely on Draw having built the sprites on a Texture2D.
        auto* plusTexture = static_cast<engine::Texture2D*>(plus->GetTexture().get());
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const engine::Rgba8 d = discTexture->Pixels().At(x, y);
                // Only the plus's alpha is read; it serves as the blend weight towards white.
                const float a = plusTexture->Pixels().At(x, y).a / 255.0f;
                auto mix = [a](uint8_t from) {
                    // For a channel of 60, a weight of 0.2 gives 60 + 195 * 0.2 = 99, and a weight
                    // of 1 gives 255.
                    return static_cast<uint8_t>(std::lround(from + (255 - from) * a));
                };
                // Keeping the disc's alpha leaves its soft outline as it was.
                pixels.Set(x, y, {mix(d.r), mix(d.g), mix(d.b), d.a});
            }
        }
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(pixels)));
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> Tick() {
    static const std::shared_ptr<engine::Sprite> sprite = Draw([](float x, float y) {
        // The two strokes share the point (-0.2, -0.5), so their rounded ends merge into one
        // corner.
        const float d = std::min(SegmentDistance(x, y, {-0.7f, 0.05f}, {-0.2f, -0.5f}),
                                 SegmentDistance(x, y, {-0.2f, -0.5f}, {0.75f, 0.6f}));
        return d - 0.16f;
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> Cross() {
    static const std::shared_ptr<engine::Sprite> sprite = Draw([](float x, float y) {
        // Two diagonals through the centre; the 0.16 taken off below makes each stroke about 15
        // pixels wide.
        const float d = std::min(SegmentDistance(x, y, {-0.65f, -0.65f}, {0.65f, 0.65f}),
                                 SegmentDistance(x, y, {-0.65f, 0.65f}, {0.65f, -0.65f}));
        return d - 0.16f;
    });
    return sprite;
}

}  // namespace game::HudSprites
