#pragma once
// Sprite: a region of a texture with a pivot and a scale. `rect` is in texture pixels with the
// origin at the bottom-left; `pivot` is a fraction of the rect (0.5, 0.5 is its centre) and marks
// the point placed at the owner's position; `pixelsPerUnit` converts pixels to world units.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D;

class Sprite {
public:
    // A sprite of `rect` of the texture. A rect reaching outside the texture is clamped to it, and
    // a pixelsPerUnit that is not positive becomes 100, so a sprite always has a drawable size.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // A sprite of the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // A sprite made from a one-colour texture of width x height pixels.
    static std::shared_ptr<Sprite> Solid(Color color, int width = 1, int height = 1,
                                         Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    [[nodiscard]] Rect PixelRect() const { return rect_; }
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The rect as texture coordinates (0..1, v upwards).
    [[nodiscard]] Rect UvRect() const;
    // Size in world units.
    [[nodiscard]] Vec2 Size() const {
        return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
    }
    // The sprite's extent in its own space, in world units, with the pivot at the origin.
    [[nodiscard]] Rect LocalBounds() const;

    std::string name;

private:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float ppu)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(ppu) {}
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
