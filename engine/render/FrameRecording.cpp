/*
 * Gathers clears and triangle batches as ops, compares two recordings and plays the ops into GL.
 * Batches copy their geometry into shared arrays and keep offsets instead of pointers, so the
 * arrays may grow while recording goes on. submitted_ separates played ops from pending ones.
 * Played ops stay stored until Reset, so a recording can still be compared after Submit.
 */
#include "engine/render/FrameRecording.h"

#include <cstring>

#include "engine/render/Gl.h"

namespace engine {
namespace {

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector may have a null data pointer, which memcmp must not be given even for zero
    // bytes.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void FrameRecording::Reset() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    ranges_.clear();
    viewport_ = {};
    framebuffer_ = 0;
    submitted_ = 0;
    handedOut_ = false;
}

void FrameRecording::Clear(Box box, Color color) {
    // The clear at the start of a frame is usually covered by the first camera's own.
    if (ops_.size() > submitted_) {
        // Only a pending op may be dropped: removing a played one would leave submitted_ beyond
        // the end of ops_. A clear of 100 x 100 at the origin replaces one of 50 x 50 there; in
        // the opposite order both stay.
        const Op& before = ops_.back();
        if (before.kind == Kind::Clear && before.framebuffer == framebuffer_ &&
            box.Contains(before.box))
            ops_.pop_back();
    }
    Op op;
    op.kind = Kind::Clear;
    op.framebuffer = framebuffer_;
    op.viewport = viewport_;
    op.box = box;
    op.values[0] = color.r;
    op.values[1] = color.g;
    op.values[2] = color.b;
    op.values[3] = color.a;
    ops_.push_back(op);
}

void FrameRecording::Batch(const float (&view)[4], std::span<const Vertex2D> vertices,
                           std::span<const uint16_t> indices, std::span<const Range> ranges) {
    if (ranges.empty()) return;
    Op op;
    op.kind = Kind::Batch;
    op.framebuffer = framebuffer_;
    op.viewport = viewport_;
    std::memcpy(op.values, view, sizeof op.values);
    // Offsets are read before the inserts below, so they point at this batch's start: with 8
    // vertices stored, a batch of 4 gets firstVertex 8. Its indices stay relative to its own
    // vertices.
    op.firstVertex = static_cast<uint32_t>(vertices_.size());
    op.vertexCount = static_cast<uint32_t>(vertices.size());
    op.firstIndex = static_cast<uint32_t>(indices_.size());
    op.indexCount = static_cast<uint32_t>(indices.size());
    op.firstRange = static_cast<uint32_t>(ranges_.size());
    op.rangeCount = static_cast<uint32_t>(ranges.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    ranges_.insert(ranges_.end(), ranges.begin(), ranges.end());
    ops_.push_back(op);
}

bool FrameRecording::SameWorkAs(const FrameRecording& other) const {
    // Framebuffers, viewports and colours are compared as part of the ops. handedOut_ and
    // submitted_ take no part.
    return ops_ == other.ops_ && ranges_ == other.ranges_ && SameBytes(indices_, other.indices_) &&
           SameBytes(vertices_, other.vertices_);
}

int FrameRecording::Submit(QuadBatch& batch) {
    int calls = 0;
    for (; submitted_ < ops_.size(); ++submitted_) {
        const Op& op = ops_[submitted_];
        // Native code may have changed any state since the last op, so each op sets its own.
        glBindFramebuffer(GL_FRAMEBUFFER, op.framebuffer);
        glViewport(op.viewport.x, op.viewport.y, op.viewport.width, op.viewport.height);
        if (op.kind == Kind::Clear) {
            // glClear ignores the viewport but obeys the scissor and the colour mask, so both are
            // set first.
            glEnable(GL_SCISSOR_TEST);
            glScissor(op.box.x, op.box.y, op.box.width, op.box.height);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(op.values[0], op.values[1], op.values[2], op.values[3]);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            continue;
        }
        calls +=
            batch.Issue(op.values, std::span(vertices_).subspan(op.firstVertex, op.vertexCount),
                        std::span(indices_).subspan(op.firstIndex, op.indexCount),
                        std::span(ranges_).subspan(op.firstRange, op.rangeCount));
    }
    return calls;
}

}  // namespace engine
