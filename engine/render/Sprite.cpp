/*
 * Builds sprites and derives their texture and local rectangles. Solid and the whole-texture
 * Create both end in the first Create, the one place that clamps the rect and replaces an unusable
 * scale before the private constructor stores them. UvRect and LocalBounds compute from those
 * stored values on each call.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
    if (texture) {
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        float x0 = mathf::Clamp(rect.x, 0, w), y0 = mathf::Clamp(rect.y, 0, h);
        // Clamping the far edge from x0 keeps the width from going negative. On a texture 64
        // pixels wide, x 50 with width 30 becomes 50 to 64, width 14.
        float x1 = mathf::Clamp(rect.xMax(), x0, w), y1 = mathf::Clamp(rect.yMax(), y0, h);
        rect = {x0, y0, x1 - x0, y1 - y0};
    }
    // The negated test also catches NaN, and Size divides by this value.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 100;
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot,
                                       float pixelsPerUnit) {
    Rect whole = texture ? Rect{0, 0, static_cast<float>(texture->Width()),
                                static_cast<float>(texture->Height())}
                         : Rect{};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Solid(Color color, int width, int height, Vec2 pivot,
                                      float pixelsPerUnit) {
    return Create(Texture2D::Solid(color, width, height), pivot, pixelsPerUnit);
}

Rect Sprite::UvRect() const {
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Rect Sprite::LocalBounds() const {
    Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace engine
