#pragma once
// LayoutRebuilder: runs the layout of a tree of rectangles. Every element reports its sizes
// (children before parents), then every controller acts (parents before children, a size fitter
// before the group on the same object) — all horizontally first, then vertically, since heights
// may depend on widths. Inactive objects and disabled components take no part. The event system
// rebuilds every canvas at each input step and Canvas::ForceUpdateCanvases does so on demand.
#include <span>

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Rebuilds the layout of `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }
    static void RebuildTree(RectTransform* root);
    // Rebuilds the layout of `root` when, since its last complete layout, only the `changed`
    // rectangles below it (or root itself) changed (children shown, hidden, added, removed or
    // resized): each changed rectangle's subtree is rebuilt, so are the rectangles between it and
    // root at their own level, and so is any other rectangle whose size that changes. The result
    // is the one RebuildTree(root) gives; the rest of the tree is not visited. A changed rectangle
    // that is now hidden counts as a change of its parent; those not below root are ignored.
    static void RebuildChanged(RectTransform* root, std::span<RectTransform* const> changed);
    // Layouts are rebuilt at every input step; this asks for nothing more and exists so that
    // callers may state the need.
    static void MarkLayoutForRebuild(RectTransform*) {}
};

}  // namespace engine
