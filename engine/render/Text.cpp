/*
 * Places a rasterised text in a box and submits it as one tinted quad. The string overload fetches
 * the image from the shared cache and hands it to the image overload, which asks PlaceText for the
 * rectangle.
 */
#include "engine/render/Text.h"

#include <cmath>

#include "engine/render/QuadBatch.h"
#include "engine/render/Texture2D.h"

namespace engine {

Rect PlaceText(const TextImage& image, Rect box, TextAnchor anchor, float unitsPerPixel) {
    float w = static_cast<float>(image.width) * unitsPerPixel;
    float h = static_cast<float>(image.height) * unitsPerPixel;
    float x = box.x, y = box.y;
    switch (HorizontalOf(anchor)) {
        case HorizontalAlign::Left:
            break;
        case HorizontalAlign::Center:
            // A text wider than the box overhangs equally on both sides: box width 100 and w 140
            // shift x by -20.
            x = box.x + (box.width - w) / 2;
            break;
        case HorizontalAlign::Right:
            x = box.xMax() - w;
            break;
    }
    switch (VerticalOf(anchor)) {
        case 0:
            // y grows upwards, so an upper anchor measures down from the box's top edge.
            y = box.yMax() - h;
            break;
        case 1:
            y = box.y + (box.height - h) / 2;
            break;
        default:
            break;
    }
    return {x, y, w, h};
}

void DrawText(QuadBatch& batch, const TextImage& image, const Affine2D& toView, Rect box,
              TextAnchor anchor, Color color, float unitsPerPixel) {
    if (image.Empty() || color.a <= 0) return;
    Rect r = PlaceText(image, box, anchor, unitsPerPixel);
    if (unitsPerPixel == 1 && toView.IsTranslation()) {
        // Rounds the final position, then takes the translation off again because toView adds it
        // when drawing: 10.3 with tx 0.5 becomes 10.5 and lands on 11.
        r.x = std::round(r.x + toView.tx) - toView.tx;
        r.y = std::round(r.y + toView.ty) - toView.ty;
    }
    batch.DrawQuad(image.texture.get(), toView, r, {0, 0, 1, 1}, color);
}

void DrawText(QuadBatch& batch, const std::string& text, const TextStyle& style,
              const Affine2D& toView, Rect box, Color color, float unitsPerPixel, Font* font) {
    if (text.empty() || color.a <= 0) return;
    DrawText(batch, TextCache::Shared().Get(text, style, font), toView, box, style.anchor, color,
             unitsPerPixel);
}

}  // namespace engine
