#pragma once
// QuadBatch: draws textured, tinted quads and triangle lists into the bound framebuffer, gathering
// consecutive draws with the same texture and clip into one GL draw call; the geometry of a whole
// batch goes to GL in one upload when it is flushed. Positions are in "view units"
// (world units for a camera, pixels for screen space): Begin maps a view rectangle onto the current
// viewport. Draws appear in call order with straight-alpha blending; triangles wholly outside the
// clip in force, and triangles whose vertices all have alpha 0, are left out: they would change
// no pixel, and leaving them out saves their fill and keeps a frame's work the same while
// something moves out of sight. GL state is set at each
// flush, so anything native code changed between batches is put right. While a FrameRecording is
// set, flushes go into it instead of GL (the renderer plays it later), and the viewport is the
// recording's. Main thread; needs a context.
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
class FrameRecording;

struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    Rgba8 color;
};

// Consecutive triangles of a batch drawn with one GL texture under one scissor (in pixels).
struct DrawRange {
    unsigned texture = 0;
    Rect scissor;
    uint32_t firstIndex = 0, indexCount = 0;
    bool operator==(const DrawRange&) const = default;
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

    // While set (not null), flushed batches are recorded there instead of drawn.
    void SetRecording(FrameRecording* recording) { recording_ = recording; }

    // Draws one batch now into the bound framebuffer and viewport: `view` is the shader's scale
    // and offset from view units to clip space. Returns the draw calls issued.
    int Issue(const float (&view)[4], std::span<const Vertex2D> vertices,
              std::span<const uint16_t> indices, std::span<const DrawRange> ranges);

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
    // True when the triangles lie wholly outside the clip in force (so they would draw nothing).
    bool OutsideClip(std::span<const Vertex2D> vertices) const;
    // True when every vertex has alpha 0 (so every fragment would be transparent).
    static bool Invisible(std::span<const Vertex2D> vertices);

    std::unique_ptr<Resources> gl_;
    FrameRecording* recording_ = nullptr;
    float viewUniform_[4] = {0, 0, 0, 0};
    std::vector<DrawRange> flushRanges_;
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
