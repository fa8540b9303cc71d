#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by `color`, in the world. It
// sorts by sorting layer name and order (see Drawable). Its object's components hear
// OnBecameVisible when the first camera starts seeing it and OnBecameInvisible when the last one
// stops, or when the renderer is switched off while seen; the same moments raise becameVisible and
// becameInvisible. Fading changes color's alpha.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fadeable.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Component, public Drawable, public IFadeable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The world box around the drawn sprite; a zero-size box at the position without a sprite.
    [[nodiscard]] Bounds GetBounds() const;
    [[nodiscard]] bool IsVisible() const { return Drawable::IsVisible(); }

    [[nodiscard]] float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    Event<> becameVisible;
    Event<> becameInvisible;

    // Drawable
    [[nodiscard]] int SortingLayerValue() const override;
    [[nodiscard]] int SortingOrder() const override { return sortingOrder; }
    [[nodiscard]] float SortDepth() const override;
    [[nodiscard]] int ObjectLayer() const override;
    [[nodiscard]] std::optional<Rect> WorldRect() const override;
    void Draw(QuadBatch& batch, const Camera& camera) override;
    void VisibilityChanged(bool visible) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
