#pragma once
// Drawing texts: a rasterised text placed in a box by its anchor, tinted, through a transform.
// Boxes are in the caller's units; unitsPerPixel converts the text's pixels to them (1 for screen
// space). A screen-space text that is only translated lands on whole pixels, so it stays crisp.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextStyle.h"

namespace engine {

class QuadBatch;
class Font;

// The rectangle (in box units, before toView) that the text covers inside the box.
[[nodiscard]] Rect PlaceText(const TextImage& image, Rect box, TextAnchor anchor,
                             float unitsPerPixel = 1);

void DrawText(QuadBatch& batch, const TextImage& image, const Affine2D& toView, Rect box,
              TextAnchor anchor, Color color, float unitsPerPixel = 1);

// Looks the text up in the shared cache (rasterising it once) and draws it.
void DrawText(QuadBatch& batch, const std::string& text, const TextStyle& style,
              const Affine2D& toView, Rect box, Color color, float unitsPerPixel = 1,
              Font* font = nullptr);

}  // namespace engine
