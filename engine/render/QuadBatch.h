#pragma once
// QuadBatch: draws textured, tinted quads and triangle lists into the bound framebuffer, gathering
// consecutive draws with the same texture and clip into one GL draw call; the geometry of a whole
// batch goes to GL in one upload when it is flushed. Positions are in "view units"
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
    void SetScissor(const Rect& pixels);
    Rect ToPixels(Rect viewRect) const;

    std::unique_ptr<Resources> gl_;
    std::vector<Vertex2D> vertices_;
    std::vector<uint16_t> indices_;
    // Consecutive triangles drawn with one texture and one clip.
    struct Range {
        Texture* texture;
        unsigned name;
        size_t clip;  // index into clipHistory_
        size_t firstIndex, indexCount;
    };
    std::vector<Range> ranges_;
    std::vector<Rect> clipHistory_;  // every clip in force during the batch, in pixels
    bool active_ = false;
    Rect view_;
    int viewport_[4] = {0, 0, 0, 0};
    std::vector<size_t> clips_;  // the clip stack, as indices into clipHistory_
    Stats stats_;
};

}  // namespace engine
