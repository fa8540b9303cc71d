#pragma once
// UiBuilder: building blocks for screens laid out in code — screen canvases scaled from a reference
// size, rectangles stretched, banded, centred or placed from a corner, labels, captioned buttons
// and vertical scroll views whose content grows with its children. Builders only; no state.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Button;
class Canvas;
class Label;
class RectTransform;
class SceneObject;
class Transform;

class UiBuilder {
public:
    UiBuilder() = delete;

    // Makes the object a screen-space overlay canvas scaled from the reference size (matching
    // width and height equally).
    static Canvas* MakeScreenCanvas(SceneObject& object, int sortingOrder,
                                    Vec2 referenceSize = {720, 1280});
    // Stretches the rectangle over its parent's, inset by the given margins.
    static RectTransform* Stretch(RectTransform* rect, float left = 0, float right = 0,
                                  float top = 0, float bottom = 0);
    // A new rectangle across the parent's width (inset on both sides), `top` below its top edge.
    static RectTransform* TopBand(const std::string& name, Transform* parent, float top,
                                  float height, float inset = 0);
    // A new rectangle of the given size whose centre sits at `offset` from the parent's centre.
    static RectTransform* Centered(const std::string& name, Transform* parent, Vec2 size,
                                   Vec2 offset = {});
    // A new rectangle of the given size whose top-left corner sits `offset` right of and below
    // the parent's top-left corner.
    static RectTransform* PlacedFromTopLeft(const std::string& name, Transform* parent, Vec2 size,
                                            Vec2 offset);
    // A centred label filling the parent; it takes no pointer input.
    static Label* AddLabel(Transform* parent, const std::string& text, int fontSize, Color color,
                           bool bold = false);
    // An image-backed button on the rectangle with a centred caption filling it.
    static Button* MakeButton(RectTransform* rect, const std::string& caption, Color background,
                              Color captionColor, int fontSize);
    // A vertical, clamped scroll view filling `area` with a masked viewport that takes drags
    // everywhere; returns its content, anchored to the top and sized to its children.
    static RectTransform* AddVerticalScrollView(RectTransform* area);
};

}  // namespace engine
