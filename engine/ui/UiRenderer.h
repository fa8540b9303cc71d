#pragma once
// UiRenderer: draws user-interface trees through the render module. Overlay canvases and
// documents draw in one overlay pass of the renderer (screen pixels, after every camera), in
// sorting order (a document above a canvas of the same order); camera and world canvases are
// drawables that their cameras draw in world units among the sprites (see Canvas).
//
// UiRenderContext is what a graphic draws with: meshes in the graphic's local space, mapped to
// the view through its transform and clipped by the masks above it; labels through the render
// module's text, rasterised at the size they cover on screen.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/QuadBatch.h"

namespace engine {

class Graphic;
class Label;
class Texture;
struct UiCanvasBatch;
struct UiMesh;

class UiRenderContext {
public:
    // `pixelsPerUnit`: screen pixels per view unit (1 for overlays).
    UiRenderContext(QuadBatch& batch, float pixelsPerUnit)
        : batch_(batch), pixelsPerUnit_(pixelsPerUnit) {}

    [[nodiscard]] QuadBatch& Batch() { return batch_; }
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }

    void DrawMesh(const Graphic& graphic, const UiMesh& mesh, Texture* texture, float alpha);
    void DrawLabel(const Label& label, float alpha);

private:
    QuadBatch& batch_;
    float pixelsPerUnit_;
    std::vector<Vertex2D> vertices_;
};

class UiRenderer {
public:
    // Order of the overlay pass among the renderer's passes.
    static constexpr int kOverlayOrder = 0;

    // Adds the overlay pass to the current engine's renderer, once per engine.
    static void EnsureHooked();
    // Draws overlay canvases and documents (the batch is open in screen pixels).
    static void DrawOverlays(QuadBatch& batch);
    // Draws one canvas tree; the batch is open in that tree's world units.
    static void DrawCanvas(QuadBatch& batch, const UiCanvasBatch& canvas, float pixelsPerUnit);
};

}  // namespace engine
