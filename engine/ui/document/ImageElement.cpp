/*
 * Takes a picture's natural size from its sprite, or else from the part of the texture its uv
 * rectangle covers, and fits that size centred into a box.
 */
#include "engine/ui/document/ImageElement.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

Vec2 ImageElement::MeasureContent(float) const {
    if (sprite) return sprite->PixelRect().size();
    // The absolute values keep the size positive for a uv rectangle with negative extents.
    if (texture)
        return {static_cast<float>(texture->Width()) * std::fabs(uv.width),
                static_cast<float>(texture->Height()) * std::fabs(uv.height)};
    return {};
}

Rect ImageElement::FittedRect(Rect box) const {
    Vec2 native = MeasureContent(0);
    if (scaleMode == ImageScaleMode::StretchToFill || native.x <= 0 || native.y <= 0 ||
        box.width <= 0 || box.height <= 0)
        return box;
    // The smaller ratio keeps the whole picture inside: 200x100 in a 100x100 box is scaled by 0.5
    // to 100x50, starting 25 below the top.
    float scale = std::min(box.width / native.x, box.height / native.y);
    Vec2 size = native * scale;
    return {box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2, size.x, size.y};
}

}  // namespace engine
