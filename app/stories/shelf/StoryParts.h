#pragma once
// StoryParts: the building blocks the stories' scenes and templates are laid out with, on a
// canvas of 720 x 1280 reference units: full-screen canvases, edge-anchored bands, labels,
// captioned buttons, horizontal progress bars and vertical scroll views whose content grows with
// its children. Builders only; nothing here keeps state.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace stories::StoryParts {

inline constexpr engine::Vec2 ReferenceSize{720, 1280};

inline constexpr engine::Color Paper = engine::Color::FromRGBA8(250, 244, 232);
inline constexpr engine::Color Card = engine::Color::FromRGBA8(255, 255, 255);
inline constexpr engine::Color Ink = engine::Color::FromRGBA8(44, 40, 52);
inline constexpr engine::Color Muted = engine::Color::FromRGBA8(128, 122, 134);
inline constexpr engine::Color Accent = engine::Color::FromRGBA8(214, 110, 64);
inline constexpr engine::Color AccentSoft = engine::Color::FromRGBA8(250, 226, 210);
inline constexpr engine::Color Track = engine::Color::FromRGBA8(230, 224, 216);
inline constexpr engine::Color Fill = engine::Color::FromRGBA8(92, 176, 98);

// Makes the object a screen-space overlay canvas scaled from the reference size.
engine::Canvas* MakeScreenCanvas(engine::SceneObject& object, int sortingOrder);
// Stretches the rectangle over its parent's, inset by the given margins.
engine::RectTransform* Stretch(engine::RectTransform* rect, float left = 0, float right = 0,
                               float top = 0, float bottom = 0);
// A new rectangle across the parent's width (inset on both sides), `top` below its top edge.
engine::RectTransform* TopBand(const std::string& name, engine::Transform* parent, float top,
                               float height, float inset = 0);
// A new rectangle of the given size whose top-left corner sits at `offset` from the parent's.
engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                              engine::Vec2 offset);
// A label filling the parent.
engine::Label* AddLabel(engine::Transform* parent, const std::string& text, int fontSize,
                        engine::Color color, bool bold = false);
// An image-backed button on the rectangle with a centred caption filling it.
engine::Button* MakeButton(engine::RectTransform* rect, const std::string& caption,
                           engine::Color background, engine::Color captionColor, int fontSize);
// A track filling the rectangle with a horizontally filled image over it; returns the fill.
engine::Image* MakeProgressBar(engine::RectTransform* rect);
// A vertical scroll view filling `area`; returns its content, anchored to the top.
engine::RectTransform* AddScrollView(engine::RectTransform* area);

}  // namespace stories::StoryParts
