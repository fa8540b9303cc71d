#pragma once
// DocumentLayout: resolves the styles of a document tree and places its elements. The root fills
// the panel. Displayed children flow in their parent's content box (inside its padding) along
// its flex direction — a column from the top or a row from the left — each with its margins:
// fixed sizes are kept (percentages of the parent's content box), the rest come from content
// (text, pictures, children). Across the flow a child stretches to the content box unless
// align-items says otherwise. Space left along the flow goes to children by flex-grow, or, when
// none grows, places them by justify-content. Absolute children leave the flow and sit at their
// left/top (or right/bottom) offsets from the parent's box. Hidden elements take no space.
#include "engine/core/Math.h"

namespace engine {

class VisualElement;
struct ResolvedStyle;

class DocumentLayout {
public:
    static void Run(VisualElement& root, Rect panel);
    // The element's natural size (border box) given the width available to it.
    [[nodiscard]] static Vec2 Measure(const VisualElement& element, float availableWidth);

private:
    static void Resolve(VisualElement& element, const ResolvedStyle* parent);
    static void Place(VisualElement& element, Rect box);
};

}  // namespace engine
