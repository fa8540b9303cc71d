#pragma once
// UIDocument: shows a tree of document elements over the screen. Its root element covers the
// panel — the screen in panel units, scaled like a canvas (by default to a 1080 x 1920
// reference, matching the width) — and lets the pointer through where nothing of its own is;
// with `sourceAsset` set, the root is filled with a clone of it when the component is enabled
// (and at SetSourceAsset). Documents draw in the overlay pass after the canvases of a lower or
// equal sorting order, and take pointer presses before them.
//
// A press and release with the primary button on the same element, without the pointer
// travelling the event system's drag threshold, is a click: it runs the `clicked` callbacks of
// the innermost element under the press that has any (one element's callbacks, never its
// parents' as well). Styles and layout are brought up to date before each pointer step and each
// drawing, and by RefreshLayout.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/document/VisualElement.h"

namespace engine {

class LayoutAsset;
class QuadBatch;

class UIDocument : public Component {
public:
    UIDocument();
    ~UIDocument() override;

    std::shared_ptr<LayoutAsset> sourceAsset;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for a constant pixel size

    // The root element (never null).
    [[nodiscard]] VisualElement* RootVisualElement() const { return root_.get(); }
    // Replaces what the root holds with a clone of the asset (null clears it).
    void SetSourceAsset(std::shared_ptr<LayoutAsset> asset);

    // Screen pixels per panel unit, and the panel's size in panel units.
    [[nodiscard]] float Scale() const;
    [[nodiscard]] Vec2 PanelSize() const;
    [[nodiscard]] Vec2 ScreenToPanel(Vec2 screen) const;
    // A panel box as a screen rectangle (origin bottom-left).
    [[nodiscard]] Rect PanelToScreen(Rect panel) const;
    void RefreshLayout();

    // The topmost displayed, pickable element under the screen point, or null.
    [[nodiscard]] std::shared_ptr<VisualElement> Pick(Vec2 screen);

    // Every enabled document, in the order they were enabled.
    [[nodiscard]] static std::vector<UIDocument*> AllDocuments();

    // Event system side.
    void RaycastInto(Vec2 screen, int depth, std::vector<RaycastResult>& out);
    void PointerDown(Vec2 screen);
    void PointerUp(Vec2 screen, bool eligibleForClick);
    // Drawing side (the batch is open in screen pixels).
    void Draw(QuadBatch& batch);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<VisualElement> root_;
    std::weak_ptr<VisualElement> pressed_;
};

}  // namespace engine
