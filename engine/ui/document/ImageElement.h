#pragma once
// ImageElement: a picture in a document — a sprite, or else a texture with a uv rectangle —
// scaled into the element's box: stretched, or fitted whole with its aspect kept (the default).
// Its natural size is the picture's size in pixels.
#include <memory>

#include "engine/ui/document/VisualElement.h"

namespace engine {

class Sprite;
class Texture;

enum class ImageScaleMode { StretchToFill, ScaleToFit };

class ImageElement : public VisualElement {
public:
    using VisualElement::VisualElement;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    ImageScaleMode scaleMode = ImageScaleMode::ScaleToFit;
    Color tint = Color::White();

    [[nodiscard]] const char* TypeName() const override { return "Image"; }
    [[nodiscard]] Vec2 MeasureContent(float availableWidth) const override;
    // The part of a box the picture covers.
    [[nodiscard]] Rect FittedRect(Rect box) const;
};

}  // namespace engine
