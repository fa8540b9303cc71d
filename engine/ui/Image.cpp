/*
 * Turns a sprite and its fill settings into mesh geometry, and reports the sprite's size to
 * layout. PopulateMesh first fixes the drawing rectangle, then adds either one quad or, for a
 * filled image, the output of AddFilled. Straight fills cut the quad and its texture coordinates
 * together; radial fills build a polygon from the pie's centre, the two points where its edges
 * leave the rectangle and the corners between them. Angles are in degrees, counter-clockwise from
 * the right, with y upwards.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kCanvasPixelsPerUnit = 100;

// Where a ray from `centre` at `degrees` leaves the rectangle (the centre lies inside or on it).
Vec2 ExitPoint(Rect r, Vec2 centre, float degrees) {
    float rad = degrees * kDeg2Rad;
    Vec2 d{std::cos(rad), std::sin(rad)};
    float t = 1e30f;
    // Only sides the ray faces count, and the nearest wins. The threshold matters for a centre on
    // an edge: at 180 degrees the sine is a tiny rounding value, which could otherwise select that
    // very edge and give a length of 0.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
    if (t > 1e29f) t = 0;
    return centre + d * std::max(t, 0.0f);
}

float Wrap360(float a) {
    // fmod keeps the sign, so -90 stays -90 and needs a full turn added to become 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

// The pie's centre and its start angle when sweeping clockwise, for a radial method and origin.
struct Pie {
    Vec2 centre;
    float clockwiseStart;
    float span;
};

Pie PieFor(FillMethod method, int origin, Rect r) {
    // Brings every origin into 0..3, negative ones included: -1 becomes 3.
    int o = ((origin % 4) + 4) % 4;
    Vec2 mid = r.center();
    if (method == FillMethod::Radial360) {
        const float starts[4] = {-90, 0, 90, 180};
        return {mid, starts[o], 360};
    }
    if (method == FillMethod::Radial180) {
        const Vec2 centres[4] = {
            {mid.x, r.yMin()}, {r.xMin(), mid.y}, {mid.x, r.yMax()}, {r.xMax(), mid.y}};
        const float starts[4] = {180, 90, 0, -90};
        return {centres[o], starts[o], 180};
    }
    const Vec2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const float starts[4] = {90, 0, -90, 180};
    return {corners[o], starts[o], 90};
}
}  // namespace

Vec2 Image::NativeSize() const {
    if (!sprite) return {};
    // A sprite with 200 pixels per unit comes out at half its pixel size, one with 100 at exactly
    // that size.
    float scale = kCanvasPixelsPerUnit / sprite->PixelsPerUnit();
    return sprite->PixelRect().size() * scale;
}

float Image::PreferredWidth() const {
    return NativeSize().x;
}
float Image::PreferredHeight() const {
    return NativeSize().y;
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !sprite) return;
    Vec2 size = NativeSize();
    // With the anchors together the size delta is the full size, not an addition to the anchored
    // span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

Texture* Image::MainTexture() const {
    if (sprite && sprite->GetTexture()) return sprite->GetTexture().get();
    return Graphic::MainTexture();
}

Rect Image::DrawingRect() const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    Rect r = rt->GetRect();
    if (!preserveAspect || !sprite) return r;
    Vec2 native = sprite->PixelRect().size();
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = native.x / native.y, rectRatio = r.width / r.height;
    Vec2 pivot = rt->Pivot();
    // The longer side is cut and the slack split by the pivot: a square sprite in 200 by 100
    // becomes 100 wide, moved by 50 at pivot 0.5.
    if (rectRatio > spriteRatio) {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    Rect r = DrawingRect();
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    Color c = DrawColor();
    if (type != ImageType::Filled) {
        mesh.AddQuad(r, uv, c);
        return;
    }
    AddFilled(mesh, r, uv, c);
}

void Image::AddFilled(UiMesh& mesh, Rect r, Rect uv, Color c) const {
    float f = fillAmount_;
    // An empty rectangle must stop here, since uvAt divides by its width and height.
    if (f <= 0 || r.width <= 0 || r.height <= 0) return;
    auto uvAt = [&](Vec2 p) {
        return Vec2{uv.x + (p.x - r.x) / r.width * uv.width,
                    uv.y + (p.y - r.y) / r.height * uv.height};
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        bool fromEnd = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * f;
            if (fromEnd) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * f;
            if (fromEnd) part.y = r.yMax() - part.height;
        }
        // Texture coordinates follow the cut, so the sprite is revealed rather than squeezed: a
        // quarter fill from the right uses the last quarter of its width.
        Vec2 uv0 = uvAt({part.xMin(), part.yMin()}), uv1 = uvAt({part.xMax(), part.yMax()});
        mesh.AddQuad(part, {uv0.x, uv0.y, uv1.x - uv0.x, uv1.y - uv0.y}, c);
        return;
    }
    Pie pie = PieFor(fillMethod, fillOrigin, r);
    float sweep = pie.span * f;
    // Clockwise sweeps run down from the start angle; the others run up from where a full
    // clockwise sweep would end, so both directions cover the same pie at full fill.
    float start = fillClockwise
                      ? pie.clockwiseStart
                      : (pie.span >= 360 ? pie.clockwiseStart : pie.clockwiseStart - pie.span);
    float dir = fillClockwise ? -1.0f : 1.0f;
    auto vertex = [&](Vec2 p) { return UiVertex{p, uvAt(p), c}; };
    std::vector<UiVertex> polygon{vertex(pie.centre), vertex(ExitPoint(r, pie.centre, start))};
    // The rectangle's corners inside the sweep, in sweep order.
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 k : {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMax()},
                   Vec2{r.xMax(), r.yMin()}}) {
        Vec2 d = k - pie.centre;
        // A corner that is itself the pie's centre has no direction.
        if (d.SqrLength() < 1e-10f) continue;
        float angle = std::atan2(d.y, d.x) * kRad2Deg;
        // Degrees travelled from the start in the sweep's direction: clockwise from -90, a corner
        // at 135 gives -225, wrapped to 135.
        float along = Wrap360((angle - start) * dir);
        // Corners at either end are left out because the exit points already supply them.
        if (along > 1e-4f && along < sweep - 1e-4f) corners.emplace_back(along, k);
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [along, k] : corners) polygon.push_back(vertex(k));
    // A half clockwise fill of a square from the bottom yields the centre, bottom middle, both
    // left corners and top middle.
    polygon.push_back(vertex(ExitPoint(r, pie.centre, start + dir * sweep)));
    mesh.AddFan(polygon);
}

}  // namespace engine
