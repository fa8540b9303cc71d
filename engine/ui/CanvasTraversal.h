#pragma once
// CanvasTraversal: the graphics of every enabled canvas in draw order, with what the canvas
// groups and masks above each one decide. Drawing walks the result front to back in reverse,
// pointer raycasts walk it from the top. A batch is one canvas tree (a root canvas, or a nested
// canvas that overrides sorting); batches come back to front: camera and world canvases by their
// camera's depth and then sorting order, then overlay canvases by sorting order; ties keep the
// order in which the canvases were enabled. Pointers are transient: use the result at once.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Camera;
class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1;             // the canvas groups' combined alpha
    bool blocksRaycasts = true;  // no canvas group above stops raycasts
    bool clipped = false;        // a mask above clips it to `clip` (world space)
    Rect clip;
};

struct UiCanvasBatch {
    Canvas* canvas = nullptr;
    RenderMode mode =
        RenderMode::ScreenSpaceOverlay;  // overlay also for camera canvases without one
    Camera* camera = nullptr;            // null for overlays
    int sortingOrder = 0;
    std::vector<UiDrawItem> items;  // back to front
};

class CanvasTraversal {
public:
    [[nodiscard]] static std::vector<UiCanvasBatch> Collect();
    // The batch of one canvas tree (its own canvas must be a root or override sorting).
    [[nodiscard]] static UiCanvasBatch CollectCanvas(Canvas* canvas);
    // Whether a world point passes an item's clip.
    [[nodiscard]] static bool InsideClip(const UiDrawItem& item, Vec2 world);
};

}  // namespace engine
