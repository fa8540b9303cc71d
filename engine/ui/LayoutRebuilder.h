#pragma once
// LayoutRebuilder: runs the layout of a tree of rectangles. Every element reports its sizes
// (children before parents), then every controller acts (parents before children, a size fitter
// before the group on the same object) — all horizontally first, then vertically, since heights
// may depend on widths. Inactive objects and disabled components take no part. The event system
// rebuilds every canvas at each input step and Canvas::ForceUpdateCanvases does so on demand.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Rebuilds the layout of `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }
    static void RebuildTree(RectTransform* root);
    // Layouts are rebuilt at every input step; this asks for nothing more and exists so that
    // callers may state the need.
    static void MarkLayoutForRebuild(RectTransform*) {}
};

}  // namespace engine
