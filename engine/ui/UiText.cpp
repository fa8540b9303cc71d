/*
 * Builds the text style shared by measuring and drawing, and measures text through the shared
 * cache, or by a rough estimate when there is no default font.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {
Vec2 Estimate(const std::string& text, int fontSize) {
    float perChar = static_cast<float>(fontSize) * 0.5f;
    size_t lines = 1, chars = 0, widest = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            chars = 0;
        } else if ((c & 0xC0) != 0x80) {
            // Skips UTF-8 continuation bytes, so an accented letter counts once. At size 20, "ab",
            // a newline and "cde" give 30 by 48. Wrapping is not considered.
            widest = std::max(widest, ++chars);
        }
    }
    return {static_cast<float>(widest) * perChar,
            static_cast<float>(lines) * static_cast<float>(fontSize) * 1.2f};
}
}  // namespace

TextStyle UiText::Style(int fontSize, bool bold, TextAnchor anchor, float wrapWidth) {
    TextStyle s;
    s.fontSize = std::max(fontSize, 1);
    s.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    s.anchor = anchor;
    // Zero means no wrapping, so a positive width below one pixel is raised to 1 rather than
    // rounded down to 0.
    s.wrapWidth = wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth))) : 0;
    return s;
}

Vec2 UiText::Measure(const std::string& text, int fontSize, bool bold, float wrapWidth) {
    if (text.empty() || fontSize <= 0) return {};
    if (!Font::Default()) return Estimate(text, fontSize);
    return TextCache::Shared().Measure(text,
                                       Style(fontSize, bold, TextAnchor::UpperLeft, wrapWidth));
}

}  // namespace engine
