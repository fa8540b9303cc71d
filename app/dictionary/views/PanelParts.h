#pragma once
// PanelParts: the building blocks the dictionary's scene and templates are laid out with, on a
// canvas of 720 x 1280 reference units: full-screen canvases, bands anchored to an edge, labels,
// captioned buttons and vertical scroll views whose content grows with its children. Builders
// only; nothing here keeps state.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Canvas;
class Label;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace dictionary::PanelParts {

inline constexpr engine::Vec2 ReferenceSize{720, 1280};

inline constexpr engine::Color Paper = engine::Color::FromRGBA8(247, 243, 236);
inline constexpr engine::Color Card = engine::Color::FromRGBA8(255, 255, 255);
inline constexpr engine::Color Ink = engine::Color::FromRGBA8(38, 42, 56);
inline constexpr engine::Color Muted = engine::Color::FromRGBA8(130, 134, 146);
inline constexpr engine::Color Accent = engine::Color::FromRGBA8(64, 118, 214);
inline constexpr engine::Color AccentSoft = engine::Color::FromRGBA8(222, 232, 250);
inline constexpr engine::Color Saved = engine::Color::FromRGBA8(52, 168, 92);

// Makes the object a screen-space overlay canvas scaled from the reference size.
engine::Canvas* MakeScreenCanvas(engine::SceneObject& object, int sortingOrder);
// Stretches the rectangle over its parent's, inset by the given margins.
engine::RectTransform* Fill(engine::RectTransform* rect, float left = 0, float right = 0,
                            float top = 0, float bottom = 0);
// A new rectangle across the parent's width (inset on both sides), `top` below its top edge.
engine::RectTransform* TopBand(const std::string& name, engine::Transform* parent, float top,
                               float height, float inset = 0);
// A new rectangle of the given size whose centre sits at `offset` from the parent's centre.
engine::RectTransform* Centered(const std::string& name, engine::Transform* parent,
                                engine::Vec2 size, engine::Vec2 offset = {});
// A label filling the parent.
engine::Label* AddLabel(engine::Transform* parent, const std::string& text, int fontSize,
                        engine::Color color, bool bold = false);
// An image-backed button on the rectangle with a centred caption filling it.
engine::Button* MakeButton(engine::RectTransform* rect, const std::string& caption,
                           engine::Color background, engine::Color captionColor, int fontSize);
// A vertical scroll view filling `area`; returns its content, anchored to the top and sized to
// its children by a column layout.
engine::RectTransform* AddScrollView(engine::RectTransform* area, float spacing, float padding);

}  // namespace dictionary::PanelParts
