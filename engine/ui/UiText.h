#pragma once
// UiText: text measurement for labels and document text, in pixels of the font size (canvas
// units). Sizes come from the render module's default font, set exactly as drawing sets it; when
// the system has no font an even estimate (half the font size per character, 1.2 font sizes per
// line) keeps layout working.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {

class UiText {
public:
    // The style drawing uses; a positive wrapWidth breaks lines at spaces to fit it.
    [[nodiscard]] static TextStyle Style(int fontSize, bool bold, TextAnchor anchor,
                                         float wrapWidth = 0);
    // The size the text covers when set at fontSize (wrapped when wrapWidth is positive).
    [[nodiscard]] static Vec2 Measure(const std::string& text, int fontSize, bool bold,
                                      float wrapWidth = 0);
};

}  // namespace engine
