/*
 * Merges textured triangles into as few draw calls as their order allows. Between Begin and End,
 * DrawTriangles appends to shared vertex and index arrays and opens a new range when the texture
 * or clip changes. Flush turns the ranges into DrawRanges and hands them to the recording if there
 * is one, else straight to Issue, which does the GL drawing. Issue also works outside Begin and
 * End, as FrameRecording::Submit calls it later. Clips are kept in framebuffer pixels, while
 * vertices stay in view units until the shader scales them.
 */
#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

// The highest index, 65535, addresses the 65536th vertex.
constexpr size_t kMaxVertices = 65536;  // indices are 16-bit

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uView;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// An atlas page holds only the 0..1 range of a texture; clamping beyond it needs the texture
// itself.
bool UvsInside(std::span<const Vertex2D> vertices) {
    for (const Vertex2D& v : vertices)
        if (v.uv.x < 0 || v.uv.x > 1 || v.uv.y < 0 || v.uv.y > 1) return false;
    return true;
}

Rect Intersect(Rect a, Rect b) {
    // Rectangles that don't meet give size 0, not a negative one: spans 0..10 and 20..30 give x0
    // 20, x1 10 and width 0.
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The GL objects of one context generation. They are remade, not reused, when the generation
// changes.
struct QuadBatch::Resources {
    uint64_t generation = 0;
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint viewLocation = -1;

    ~Resources() {
        // Once the context has changed, these names may belong to other objects in the new one, so
        // they are dropped without deleting.
        if (generation != Graphics::ContextGeneration() || !Graphics::HasContext()) return;
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
    }
};

QuadBatch::QuadBatch() = default;
QuadBatch::~QuadBatch() = default;

bool QuadBatch::EnsureResources() {
    if (!Graphics::HasContext()) return false;
    // A failed link is remembered as program 0, so it is not tried or logged again until the
    // context changes.
    if (gl_ && gl_->generation == Graphics::ContextGeneration()) return gl_->program != 0;
    gl_ = std::make_unique<Resources>();
    gl_->generation = Graphics::ContextGeneration();
    gl_->program = gl::LinkProgram(kVertexShader, kFragmentShader);
    if (!gl_->program) return false;
    gl_->viewLocation = glGetUniformLocation(gl_->program, "uView");
    glUseProgram(gl_->program);
    // Texture unit 0 matches the glActiveTexture call in Issue. The uniform can only be set while
    // the program is in use.
    glUniform1i(glGetUniformLocation(gl_->program, "uTexture"), 0);

    glGenVertexArrays(1, &gl_->vao);
    glGenBuffers(1, &gl_->vbo);
    glGenBuffers(1, &gl_->ibo);
    glBindVertexArray(gl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vbo);
    // The vertex array remembers this index buffer binding, so Issue doesn't repeat it. The
    // GL_ARRAY_BUFFER binding is not remembered, so Issue binds vbo again before uploading.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl_->ibo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);
    return gl::CheckErrors("QuadBatch resources");
}

bool QuadBatch::Begin(Rect view) {
    // A batch still open is finished first, under its own view and clips.
    if (active_) End();
    if (!EnsureResources()) return false;
    active_ = true;
    view_ = view;
    // While recording, the viewport has not reached GL yet, so glGetIntegerv would return an older
    // one.
    if (recording_) {
        const FrameRecording::Box vp = recording_->CurrentViewport();
        viewport_[0] = vp.x;
        viewport_[1] = vp.y;
        viewport_[2] = vp.width;
        viewport_[3] = vp.height;
    } else {
        glGetIntegerv(GL_VIEWPORT, viewport_);
    }
    // Entry 0 is the whole viewport. clips_ is a stack of indexes into this list.
    clipHistory_.assign(1,
                        Rect{static_cast<float>(viewport_[0]), static_cast<float>(viewport_[1]),
                             static_cast<float>(viewport_[2]), static_cast<float>(viewport_[3])});
    clips_.assign(1, 0);
    // Maps the view onto clip space -1..1. For x 100 and width 200, sx is 0.01 and the offset -2,
    // so 100 lands at -1 and 300 at 1. An empty view gets scale 0 instead of a division by zero.
    float sx = view.width != 0 ? 2.0f / view.width : 0,
          sy = view.height != 0 ? 2.0f / view.height : 0;
    viewUniform_[0] = sx;
    viewUniform_[1] = sy;
    viewUniform_[2] = -1.0f - view.x * sx;
    viewUniform_[3] = -1.0f - view.y * sy;
    return true;
}

int QuadBatch::Issue(const float (&view)[4], std::span<const Vertex2D> vertices,
                     std::span<const uint16_t> indices, std::span<const DrawRange> ranges) {
    if (ranges.empty() || !EnsureResources()) return 0;
    glUseProgram(gl_->program);
    glUniform4f(gl_->viewLocation, view[0], view[1], view[2], view[3]);
    glBindVertexArray(gl_->vao);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own source factor of ONE so that coverage adds up properly: alpha 0.5 over an
    // empty target leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex2D)),
                 vertices.data(), GL_STREAM_DRAW);
    // This fills the ibo bound through the vertex array, so glBindVertexArray has to come first.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STREAM_DRAW);
    // These start as "nothing bound" because GL's state on entry is unknown. DrawTriangles never
    // opens a range with name 0, so the first range binds its texture.
    unsigned boundName = 0;
    const Rect* boundClip = nullptr;
    int calls = 0;
    for (const DrawRange& r : ranges) {
        if (r.texture != boundName) glBindTexture(GL_TEXTURE_2D, boundName = r.texture);
        if (!boundClip || !(*boundClip == r.scissor)) SetScissor(*(boundClip = &r.scissor));
        // With an index buffer bound, the pointer argument is a byte offset into it: firstIndex 6
        // becomes 12.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(r.firstIndex * sizeof(uint16_t)));
        ++calls;
        stats_.drawCalls++;
        stats_.triangles += static_cast<int>(r.indexCount / 3);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    return calls;
}

void QuadBatch::Flush() {
    if (!active_ || ranges_.empty()) return;
    flushRanges_.clear();
    // Clip numbers are resolved to rectangles here, since a recording outlives this batch's
    // clipHistory_. The clip lists themselves stay, so drawing can go on under the same clips
    // after a flush.
    for (const Range& r : ranges_)
        flushRanges_.push_back({r.name, clipHistory_[r.clip], static_cast<uint32_t>(r.firstIndex),
                                static_cast<uint32_t>(r.indexCount)});
    if (recording_)
        recording_->Batch(viewUniform_, vertices_, indices_, flushRanges_);
    else
        Issue(viewUniform_, vertices_, indices_, flushRanges_);
    vertices_.clear();
    indices_.clear();
    ranges_.clear();
}

void QuadBatch::End() {
    if (!active_) return;
    // Must run while active_ is still true, or Flush would return without drawing.
    Flush();
    active_ = false;
}

void QuadBatch::DrawQuad(Texture* texture, const Affine2D& toView, Rect local, Rect uv,
                         Color color) {
    if (!active_) return;
    Vertex2D quad[4];
    Rgba8 c = Rgba8::FromColor(color);
    // Corners run around the rectangle from its minimum corner; kQuad splits it along the diagonal
    // from corner 0 to corner 2.
    quad[0] = {toView.Apply({local.xMin(), local.yMin()}), {uv.xMin(), uv.yMin()}, c};
    quad[1] = {toView.Apply({local.xMax(), local.yMin()}), {uv.xMax(), uv.yMin()}, c};
    quad[2] = {toView.Apply({local.xMax(), local.yMax()}), {uv.xMax(), uv.yMax()}, c};
    quad[3] = {toView.Apply({local.xMin(), local.yMax()}), {uv.xMin(), uv.yMax()}, c};
    static constexpr uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, quad, kQuad);
}

void QuadBatch::DrawSprite(const Sprite& sprite, const Affine2D& toView, Color color, bool flipX,
                           bool flipY) {
    Rect uv = sprite.UvRect();
    // A flip swaps the texture edges and leaves the quad in place: x 0.25 with width 0.5 becomes x
    // 0.75 with width -0.5.
    if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    DrawQuad(sprite.GetTexture().get(), toView, sprite.LocalBounds(), uv, color);
}

void QuadBatch::DrawTriangles(Texture* texture, std::span<const Vertex2D> vertices,
                              std::span<const uint16_t> indices) {
    if (!active_ || vertices.empty() || indices.size() < 3 || vertices.size() > kMaxVertices)
        return;
    // All indices are checked before anything is stored, so a bad list adds nothing. An unchecked
    // index could reach another shape's vertices once base is added.
    for (uint16_t i : indices) {
        if (i >= vertices.size()) {
            Log::Warning("QuadBatch.DrawTriangles: index out of range, triangles skipped");
            return;
        }
    }
    // Either would leave every pixel as it is: drawn with straight-alpha blending, a fragment of
    // alpha 0 changes neither colour nor alpha.
    if (OutsideClip(vertices) || Invisible(vertices)) return;
    if (!texture) texture = Texture2D::White().get();
    if (recording_ && texture->HandedOut()) recording_->NoteHandedOutTexture();
    // Flushing empties ranges_ too, so the test below opens a new range. With 65534 vertices
    // stored, a quad's 4 no longer fit and start a new batch.
    if (vertices_.size() + vertices.size() > kMaxVertices) Flush();
    // Small image textures draw from a shared atlas page, so that many of them share a call.
    std::optional<TextureAtlas::Placement> atlas;
    if (auto* image = dynamic_cast<Texture2D*>(texture); image && UvsInside(vertices))
        atlas = TextureAtlas::Place(*image);
    if (atlas) texture = atlas->page;
    const size_t clip = clips_.back();
    // Only the last range can grow, because drawing order must hold: textures A, B, A make three
    // ranges. Clips are compared by number, so pushing an equal rectangle again still opens a new
    // range.
    if (ranges_.empty() || ranges_.back().texture != texture || ranges_.back().clip != clip) {
        unsigned name = ranges_.empty() || ranges_.back().texture != texture ? texture->GlName()
                                                                             : ranges_.back().name;
        // Leaves before any vertex or index is stored, so the arrays stay in step with the ranges.
        if (name == 0) return;  // nothing to show (an empty or uncreatable texture)
        ranges_.push_back({texture, name, clip, indices_.size(), 0});
    }
    // Fits 16 bits: the flush above keeps the total within 65536 and at least one vertex is still
    // to come, so base is at most 65535.
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    if (atlas) {
        const Rect& a = atlas->uv;
        // Squeezes the new vertices' 0..1 range into the image's place on the page: with a.x 0.5
        // and a.width 0.25, u 1 becomes 0.75.
        for (size_t i = base; i < vertices_.size(); ++i) {
            Vec2& uv = vertices_[i].uv;
            uv = {a.x + uv.x * a.width, a.y + uv.y * a.height};
        }
    }
    for (uint16_t i : indices) indices_.push_back(static_cast<uint16_t>(base + i));
    ranges_.back().indexCount += indices.size();
}

bool QuadBatch::Invisible(std::span<const Vertex2D> vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const Vertex2D& v) { return v.color.a == 0; });
}

bool QuadBatch::OutsideClip(std::span<const Vertex2D> vertices) const {
    // Reads the first vertex unasked; DrawTriangles has already turned away an empty list.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex2D& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    const Rect box = ToPixels({x0, y0, x1 - x0, y1 - y0});
    // The scissor is the clip rounded to whole pixels: a pixel of slack keeps every edge pixel.
    const Rect& clip = clipHistory_[clips_.back()];
    // With a clip ending at 100, a shape starting at 101 is kept and one starting at 101.5 is
    // skipped. A bounding box is tested, so a shape that merely surrounds a corner of the clip may
    // still be drawn.
    return box.xMax() < clip.xMin() - 1 || box.xMin() > clip.xMax() + 1 ||
           box.yMax() < clip.yMin() - 1 || box.yMin() > clip.yMax() + 1;
}

Rect QuadBatch::ToPixels(Rect r) const {
    float sx = view_.width != 0 ? static_cast<float>(viewport_[2]) / view_.width : 0;
    float sy = view_.height != 0 ? static_cast<float>(viewport_[3]) / view_.height : 0;
    float x0 = viewport_[0] + (r.xMin() - view_.x) * sx,
          x1 = viewport_[0] + (r.xMax() - view_.x) * sx;
    float y0 = viewport_[1] + (r.yMin() - view_.y) * sy,
          y1 = viewport_[1] + (r.yMax() - view_.y) * sy;
    // A negative view size mirrors the axis and swaps the two ends; min and fabs put them back in
    // order.
    return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

void QuadBatch::PushClip(Rect viewRect) {
    if (!active_) return;
    // Intersecting with the current clip means a nested clip can only shrink it. The result is
    // appended, never written over an older entry, because waiting ranges refer to entries by
    // index.
    clipHistory_.push_back(Intersect(clipHistory_[clips_.back()], ToPixels(viewRect)));
    clips_.push_back(clipHistory_.size() - 1);
}

void QuadBatch::PopClip() {
    // The viewport's own entry stays at the bottom, so an extra PopClip does nothing. A popped
    // rectangle remains in clipHistory_ for ranges not yet flushed.
    if (!active_ || clips_.size() <= 1) return;
    clips_.pop_back();
}

void QuadBatch::SetScissor(const Rect& c) {
    // Rounds edges rather than sizes, so neighbouring clips meet without gap or overlap: 0..10.4
    // and 10.4..20 become 0..10 and 10..20.
    auto x0 = static_cast<GLint>(std::lround(c.xMin())),
         y0 = static_cast<GLint>(std::lround(c.yMin()));
    auto x1 = static_cast<GLint>(std::lround(c.xMax())),
         y1 = static_cast<GLint>(std::lround(c.yMax()));
    // glScissor rejects a negative size and would keep the previous rectangle, hence the floor of
    // 0.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace engine
