/*
 * Flattens the objects under each canvas into lists of draw items and puts the lists in drawing
 * order. A depth-first walk adds an object's graphics before it enters the children, so later
 * items lie on top. Group alpha, raycast blocking and the mask rectangle travel down the walk by
 * value and are copied into each item. A nested canvas with a batch of its own is left out of the
 * walk around it and collected separately.
 */
#include "engine/ui/CanvasTraversal.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {
// Passed by value through Visit, so what a group or mask changes reaches its descendants but not
// its siblings. The rectangle has meaning only while `clipped` is set.
struct State {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

// Rectangles that do not overlap give zero size, not a negative one: x spans 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Visit and Collect must share this test: a nested canvas left out of its parent's walk is then
// one that Collect visits itself.
bool OwnsBatch(const Canvas* c) {
    return c->IsActiveAndEnabled() && (c->IsRootCanvas() || c->overrideSorting);
}

// Walks an object known to be active in the hierarchy (children are tested as they are reached).
void Visit(SceneObject* o, State state, bool isBatchRoot, std::vector<UiDrawItem>& out) {
    const auto& components = o->Components();
    uint32_t all = 0;
    for (auto& c : components)
        if (c->IsAlive()) all |= UiKindsOf(c.get());
    auto each = [&](uint32_t kind, auto&& fn) {
        if (!(all & kind)) return;
        for (auto& c : components)
            if (c->IsAlive() && c->Enabled() && (UiKindsOf(c.get()) & kind)) fn(c.get());
    };
    // The batch's own canvas passes OwnsBatch too, so without the isBatchRoot exemption its walk
    // would end here with no items.
    if (!isBatchRoot && (all & kUiCanvas)) {
        bool own = false;
        each(kUiCanvas, [&](Component* c) { own = own || OwnsBatch(static_cast<Canvas*>(c)); });
        if (own) return;  // drawn in a batch of its own
    }
    // Groups come before graphics so that a group also affects graphics on its own object. Alpha
    // 0.5 under a group of 0.5 gives 0.25; with ignoreParentGroups it restarts at 0.5.
    each(kUiCanvasGroup, [&](Component* c) {
        auto* g = static_cast<CanvasGroup*>(c);
        if (g->ignoreParentGroups) {
            state.alpha = g->Alpha();
            state.blocks = g->blocksRaycasts;
        } else {
            state.alpha *= g->Alpha();
            state.blocks = state.blocks && g->blocksRaycasts;
        }
    });
    each(kUiGraphic, [&](Component* c) {
        out.push_back(
            {static_cast<Graphic*>(c), state.alpha, state.blocks, state.clipped, state.clip});
    });
    // A mask clips what lies below it, not its own graphic.
    each(kUiRectMask, [&](Component* c) {
        Rect r = static_cast<RectMask2D*>(c)->WorldClip();
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    });
    for (auto& child : o->Children())
        if (child->ActiveSelf() && child->IsAlive()) Visit(child.get(), state, false, out);
}
}  // namespace

UiCanvasBatch CanvasTraversal::CollectCanvas(Canvas* canvas) {
    UiCanvasBatch b;
    b.canvas = canvas;
    b.sortingOrder = canvas->EffectiveSortingOrder();
    RenderMode mode = canvas->EffectiveRenderMode();
    b.camera = canvas->EventCamera();
    // Together with the world canvas check in Collect, this guarantees the sort there a camera for
    // each batch that is not an overlay.
    b.mode = (mode == RenderMode::ScreenSpaceCamera && !b.camera) ? RenderMode::ScreenSpaceOverlay
                                                                  : mode;
    // Groups above a nested canvas still apply to it.
    State start;
    if (SceneObject* parent = canvas->GetSceneObject()->ParentObject()) {
        start.alpha = CanvasGroup::CombinedAlpha(parent);
        start.blocks = CanvasGroup::AllowsRaycasts(parent);
    }
    // An inactive canvas object still yields a batch, with an empty item list.
    if (canvas->GetSceneObject()->ActiveInHierarchy())
        Visit(canvas->GetSceneObject(), start, true, b.items);
    return b;
}

std::vector<UiCanvasBatch> CanvasTraversal::Collect() {
    std::vector<UiCanvasBatch> batches;
    for (Canvas* c : Canvas::AllCanvases()) {
        if (!OwnsBatch(c)) continue;
        UiCanvasBatch b = CollectCanvas(c);
        // A world canvas nobody can see is not drawn and not hit.
        if (b.mode == RenderMode::WorldSpace && !b.camera) continue;
        batches.push_back(std::move(b));
    }
    std::stable_sort(batches.begin(), batches.end(),
                     [](const UiCanvasBatch& a, const UiCanvasBatch& b) {
                         bool ao = a.mode == RenderMode::ScreenSpaceOverlay,
                              bo = b.mode == RenderMode::ScreenSpaceOverlay;
                         if (ao != bo) return !ao;
                         if (!ao && a.camera->depth != b.camera->depth)
                             return a.camera->depth < b.camera->depth;
                         return a.sortingOrder < b.sortingOrder;
                     });
    return batches;
}

bool CanvasTraversal::InsideClip(const UiDrawItem& item, Vec2 world) {
    return !item.clipped || item.clip.Contains(world);
}

}  // namespace engine
