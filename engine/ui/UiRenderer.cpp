/*
 * Turns collected canvas items and documents into batch draws. The overlay pass calls
 * DrawOverlays, which interleaves documents with overlay canvases; DrawCanvas then walks one
 * canvas's items, manages the clip and lets each graphic render itself through a UiRenderContext.
 * The context maps local geometry through the graphic's transform and applies the inherited alpha.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiText.h"
#include "engine/ui/document/UIDocument.h"

namespace engine {
namespace {
Rgba8 ToRgba(Color c) {
    // Clamping first keeps out-of-range colours from wrapping in the 8-bit cast; 0.5 becomes 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Screen pixels one local unit of the transform spans horizontally.
float PixelScale(const Affine2D& m, float pixelsPerUnit) {
    // The length of (a, b), so rotation does not change the text size: a = 0.6 and b = 0.8 still
    // give 1.
    return std::sqrt(m.a * m.a + m.b * m.b) * pixelsPerUnit;
}
}  // namespace

void UiRenderContext::DrawMesh(const Graphic& graphic, const UiMesh& mesh, Texture* texture,
                               float alpha) {
    if (mesh.indices.empty() || alpha <= 0) return;
    Affine2D m = Affine2D::Of(*graphic.GetTransform());
    // The buffer is a member, so its capacity is reused from one mesh to the next.
    vertices_.clear();
    vertices_.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        Color c = v.color;
        c.a *= alpha;
        vertices_.push_back({m.Apply(v.position), v.uv, ToRgba(c)});
    }
    batch_.DrawTriangles(texture, vertices_, mesh.indices);
}

void UiRenderContext::DrawLabel(const Label& label, float alpha) {
    if (label.text.empty()) return;
    RectTransform* rt = label.GetRectTransform();
    if (!rt) return;
    Color c = label.DrawColor();
    c.a *= alpha;
    if (c.a <= 0) return;
    Affine2D m = Affine2D::Of(*label.GetTransform());
    float scale = PixelScale(m, pixelsPerUnit_);
    if (scale <= 0) return;
    Rect box = rt->GetRect();
    // Text is rasterised at its on-screen size and scaled back by 1 / scale when drawn. Font size
    // 24 at scale 1.5 is set at 36 pixels, with the wrap width enlarged by the same 1.5 so that
    // lines break to fit the box.
    int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale)));
    TextStyle style =
        UiText::Style(pixelSize, label.bold, label.alignment, label.wrap ? box.width * scale : 0);
    DrawText(batch_, label.text, style, m, box, c, 1 / scale);
}

void UiRenderer::DrawCanvas(QuadBatch& batch, const UiCanvasBatch& canvas, float pixelsPerUnit) {
    UiRenderContext context(batch, pixelsPerUnit);
    bool clipping = false;
    Rect clip;
    for (const UiDrawItem& item : canvas.items) {
        // The clip changes only when an item's differs from the current one, so neighbours under
        // the same mask share one push. The old clip is popped first, so this method never has
        // more than one on the stack.
        if (item.clipped != clipping || (item.clipped && !(item.clip == clip))) {
            if (clipping) batch.PopClip();
            clipping = item.clipped;
            clip = item.clip;
            if (clipping) batch.PushClip(clip);
        }
        // Skipped only after the clip state is updated, so pushes and pops stay paired.
        if (item.clipped && (item.clip.width <= 0 || item.clip.height <= 0)) continue;
        const Graphic* g = item.graphic;
        Engine::Current().RunGuarded("UI draw", [&] { g->Render(context, item.alpha); });
    }
    if (clipping) batch.PopClip();
}

void UiRenderer::DrawOverlays(QuadBatch& batch) {
    std::vector<UiCanvasBatch> batches = CanvasTraversal::Collect();
    std::vector<UIDocument*> documents = UIDocument::AllDocuments();
    // A stable sort keeps documents of equal order in the sequence AllDocuments gave.
    std::stable_sort(documents.begin(), documents.end(), [](UIDocument* a, UIDocument* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    size_t d = 0;
    for (const UiCanvasBatch& b : batches) {
        if (b.mode != RenderMode::ScreenSpaceOverlay) continue;
        // Merges two ordered lists, relying on Collect to return canvases in ascending order. The
        // strict comparison leaves a document of equal order for after the canvas: canvases 0 and
        // 5 with documents 0 and 5 draw as canvas 0, document 0, canvas 5, document 5.
        for (; d < documents.size() && documents[d]->sortingOrder < b.sortingOrder; ++d)
            documents[d]->Draw(batch);
        DrawCanvas(batch, b, 1);
    }
    for (; d < documents.size(); ++d) documents[d]->Draw(batch);
}

void UiRenderer::EnsureHooked() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    // The pass's token lives as long as the engine's renderer, so a later engine at the same
    // address is hooked afresh.
    static std::unordered_map<const Engine*, std::weak_ptr<int>> hooked;
    if (auto it = hooked.find(engine); it != hooked.end() && !it->second.expired()) return;
    std::erase_if(hooked, [](const auto& e) { return e.second.expired(); });
    auto token = std::make_shared<int>(0);
    // The lambda ignores the token's value and captures it only to own it; the map holds a weak
    // reference, which expires once the pass is destroyed.
    Renderer::Of(*engine).AddOverlayPass([token](QuadBatch& b) { DrawOverlays(b); }, kOverlayOrder);
    hooked[engine] = token;
}

}  // namespace engine
