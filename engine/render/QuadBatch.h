#pragma once
// QuadBatch: draws textured, tinted quads and triangle lists into the bound framebuffer, gathering
// consecutive draws with the same texture into one GL draw call. Positions are in "view units"
// (world units for a camera, pixels for screen space): Begin maps a view rectangle onto the current
// viewport. Draws appear in call order with straight-alpha blending. GL state is set at Begin, so
// anything native code changed between batches is put right. Main thread; needs a context.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture;
class Sprite;

struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    Rgba8 color;
};

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts a batch: `view` (in view units) fills the current GL viewport. False without a
    // context.
    bool Begin(Rect view);
    // Draws what is pending; the batch stays open.
    void Flush();
    // Flushes and closes the batch.
    void End();
    [[nodiscard]] bool Active() const { return active_; }
    [[nodiscard]] Rect View() const { return view_; }

    // A quad covering `local` (in the quad's own units) placed by `toView`, showing the `uv` part
    // of the texture (a negative uv width or height mirrors it). A null texture draws plain colour.
    void DrawQuad(Texture* texture, const Affine2D& toView, Rect local, Rect uv, Color color);
    // A sprite at its pivot, in world units, optionally mirrored.
    void DrawSprite(const Sprite& sprite, const Affine2D& toView, Color color, bool flipX = false,
                    bool flipY = false);
    // Triangles given in view units; indices refer to `vertices`.
    void DrawTriangles(Texture* texture, std::span<const Vertex2D> vertices,
                       std::span<const uint16_t> indices);

    // Restricts drawing to a rectangle in view units, intersected with the clip already in force.
    void PushClip(Rect viewRect);
    void PopClip();

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    [[nodiscard]] Stats GetStats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

private:
    struct Resources;
    bool EnsureResources();
    bool UseTexture(Texture* texture);
    void ApplyScissor();
    Rect ToPixels(Rect viewRect) const;

    std::unique_ptr<Resources> gl_;
    std::vector<Vertex2D> vertices_;
    std::vector<uint16_t> indices_;
    Texture* texture_ = nullptr;
    unsigned textureName_ = 0;
    bool active_ = false;
    Rect view_;
    int viewport_[4] = {0, 0, 0, 0};
    std::vector<Rect> clips_;  // in framebuffer pixels
    Stats stats_;
};

}  // namespace engine
