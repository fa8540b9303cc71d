#pragma once
// Image: a sprite (or plain colour without one) drawn in the rectangle. A simple image covers the
// rectangle, or the largest part of it with the sprite's aspect when `preserveAspect` is set
// (kept at the pivot). A filled image shows the part of the sprite that `FillAmount` (0..1)
// covers: horizontally from the left (origin 0) or right (1), vertically from the bottom (0) or
// top (1), or as a pie sweeping `fillClockwise` or not about the centre (radial 360: origin 0
// bottom, 1 right, 2 top, 3 left), an edge's middle (radial 180: 0 bottom, 1 left, 2 top,
// 3 right) or a corner (radial 90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right). Pie
// fills are a triangle fan of the sprite. Sliced and tiled images draw as simple ones.
#include <memory>

#include "engine/core/Fadeable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic, public IFadeable, public ILayoutElement {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) { fillAmount_ = mathf::Clamp01(amount); }

    // Sizes the rectangle to the sprite's size in canvas units (100 sprite pixels per unit).
    void SetNativeSize();

    [[nodiscard]] float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    void PopulateMesh(UiMesh& mesh) const override;
    [[nodiscard]] Texture* MainTexture() const override;

    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float MinHeight() const override { return 0; }
    [[nodiscard]] float PreferredHeight() const override;

    // The part of the rectangle the image covers (aspect kept when asked), in local space.
    [[nodiscard]] Rect DrawingRect() const;

private:
    [[nodiscard]] Vec2 NativeSize() const;
    void AddFilled(UiMesh& mesh, Rect rect, Rect uv, Color color) const;

    float fillAmount_ = 1;
};

}  // namespace engine
