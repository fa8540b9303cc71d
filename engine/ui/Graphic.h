#pragma once
// Graphic: something a canvas draws in its rect transform's rectangle — the base of images, raw
// images and labels. A graphic draws while it is active and enabled under an enabled canvas, in
// hierarchy order (children above their parent, later siblings above earlier ones). It is a
// pointer target when `raycastTarget` is set, its rectangle contains the point, no mask clips the
// point away and no canvas group above it stops raycasts; its alpha does not matter.
//
// The colour drawn is `color` times the tint of a selectable's colour transition times the
// material's colour, with the alpha further multiplied by the rendered alpha and the canvas
// groups above it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Texture;
class UiRenderContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<UiMaterial> material;

    [[nodiscard]] RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above the graphic; null when it is on none.
    [[nodiscard]] Canvas* GetCanvas() const;

    // An alpha applied at drawing on top of the colour, leaving `color` as set (1 at first).
    [[nodiscard]] float RenderedAlpha() const { return renderedAlpha_; }
    void SetRenderedAlpha(float alpha) { renderedAlpha_ = mathf::Clamp01(alpha); }
    // The tint of a selectable's colour transition (white when none).
    [[nodiscard]] Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour the graphic's vertices get (groups' alpha is applied by the renderer).
    [[nodiscard]] Color DrawColor() const;

    // The triangles to draw, in local space.
    virtual void PopulateMesh(UiMesh& mesh) const;
    // The texture the mesh is drawn with; null draws plain colour.
    [[nodiscard]] virtual Texture* MainTexture() const;
    // Draws the graphic with an extra alpha (its groups'); the default draws PopulateMesh's mesh.
    virtual void Render(UiRenderContext& context, float groupAlpha) const;
    // A graphic may refuse a point its rectangle contains (the default accepts every one).
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vec2 local) const { return true; }

protected:
    void Awake() override;

private:
    float renderedAlpha_ = 1;
    Color tint_ = Color::White();
};

}  // namespace engine
