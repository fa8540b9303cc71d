#pragma once
// Canvas: the root of a user-interface tree. A screen-space overlay canvas covers the screen and
// draws after every camera; its world units are screen pixels, and its rect transform is sized to
// the screen divided by its scale factor and scaled by that factor, so children are laid out in
// reference units. A
// screen-space camera canvas does the same in front of its camera, at `planeDistance`, and draws
// with that camera (without a camera it behaves as an overlay). A world-space canvas is placed and
// sized by its own rect transform and drawn by its camera (the main camera when unset).
//
// Order: overlay canvases draw above camera canvases; among canvases of one kind a higher
// `sortingOrder` draws later (on top); ties keep the order in which the canvases were enabled.
// A canvas below another canvas is part of its parent's tree unless `overrideSorting` gives it
// its own place in that order. Every enabled canvas takes part in pointer raycasts.
// Camera and world canvases are drawables: their cameras draw them among the sprites, by sorting
// order and then depth (sorting layer "Default"); a camera canvas draws only for its camera, a
// world canvas for its camera or, without one, for every camera.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component, public Drawable {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // The scale factor of a root canvas without an enabled CanvasScaler.
    float scaleFactor = 1;

    // The factor the canvas applies now (its scaler's, else `scaleFactor`; the root's for a
    // nested canvas).
    [[nodiscard]] float ScaleFactor() const;
    [[nodiscard]] bool IsRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    [[nodiscard]] Canvas* RootCanvas() const;
    // The render mode in force (a nested canvas follows its root).
    [[nodiscard]] RenderMode EffectiveRenderMode() const;
    // The camera that maps screen points for this canvas: null for overlay canvases (and camera
    // canvases without a camera), the world camera or the main camera for world canvases.
    [[nodiscard]] Camera* EventCamera() const;
    // The sorting order in force: its own when root or overriding, else its parent canvas's.
    [[nodiscard]] int EffectiveSortingOrder() const;
    [[nodiscard]] RectTransform* GetRectTransform() const;

    // Every enabled canvas, in the order they were enabled.
    [[nodiscard]] static std::vector<Canvas*> AllCanvases();
    // Sizes root canvases to the screen and rebuilds every layout now, so rectangles read after
    // the call are current.
    static void ForceUpdateCanvases();

    // Sizes and places a root screen-space canvas for the current screen and camera.
    void UpdateRootRect();

    // Drawable
    [[nodiscard]] int SortingLayerValue() const override { return 0; }
    [[nodiscard]] int SortingOrder() const override { return EffectiveSortingOrder(); }
    [[nodiscard]] float SortDepth() const override;
    [[nodiscard]] int ObjectLayer() const override;
    [[nodiscard]] std::optional<Rect> WorldRect() const override;
    [[nodiscard]] bool DrawsFor(const Camera& camera) const override;
    void Draw(QuadBatch& batch, const Camera& camera) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
