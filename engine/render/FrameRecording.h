#pragma once
// FrameRecording: the GL work of one frame, gathered before any of it reaches GL: scissored
// clears and batches of triangles, each with the framebuffer and viewport it was recorded under.
// The renderer compares a frame's recording with the last one drawn; when they are equal (and no
// texture contents changed) the frame would show the same picture and is not drawn. Submit plays
// the ops recorded since the last Submit into GL, in order. Main thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/QuadBatch.h"

namespace engine {

class FrameRecording {
public:
    // A rectangle of whole framebuffer pixels, origin at the bottom-left.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
        [[nodiscard]] bool Contains(const Box& o) const {
            return o.x >= x && o.y >= y && o.x + o.width <= x + width &&
                   o.y + o.height <= y + height;
        }
    };
    using Range = DrawRange;

    // Forgets every op (a new frame starts).
    void Reset();

    // The framebuffer and viewport later ops draw into.
    void BindFramebuffer(unsigned name) { framebuffer_ = name; }
    void Viewport(Box box) { viewport_ = box; }
    // The viewport in force at the end of what is recorded (batches map their view onto it).
    [[nodiscard]] Box CurrentViewport() const { return viewport_; }
    // Fills `box` of the bound framebuffer with one colour. A clear that a later clear of the same
    // framebuffer covers entirely, with nothing drawn between them, is dropped.
    void Clear(Box box, Color color);
    // One batch: `view` is the shader's scale and offset (view units to clip space).
    void Batch(const float (&view)[4], std::span<const Vertex2D> vertices,
               std::span<const uint16_t> indices, std::span<const Range> ranges);
    // Notes that the frame draws a texture native code may write at any time.
    void NoteHandedOutTexture() { handedOut_ = true; }

    [[nodiscard]] bool UsesHandedOutTexture() const { return handedOut_; }
    [[nodiscard]] bool Empty() const { return ops_.empty(); }
    // True when both would issue the same GL work.
    [[nodiscard]] bool SameWorkAs(const FrameRecording& other) const;

    // Plays the ops recorded since the last Submit into GL; returns the draw calls issued.
    int Submit(QuadBatch& batch);

private:
    enum class Kind : uint8_t { Clear, Batch };
    struct Op {
        Kind kind = Kind::Clear;
        unsigned framebuffer = 0;
        Box viewport;
        Box box;                         // a clear's rectangle
        float values[4] = {0, 0, 0, 0};  // clear colour, or a batch's view
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        uint32_t firstRange = 0, rangeCount = 0;
        bool operator==(const Op&) const = default;
    };

    std::vector<Op> ops_;
    std::vector<Vertex2D> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Range> ranges_;
    Box viewport_;
    unsigned framebuffer_ = 0;
    size_t submitted_ = 0;
    bool handedOut_ = false;
};

}  // namespace engine
