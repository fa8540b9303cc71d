#pragma once
// How a text is set: size in pixels, style, wrapping and where it sits in its box.
#include <cstdint>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
enum class HorizontalAlign : uint8_t { Left, Center, Right };

[[nodiscard]] constexpr HorizontalAlign HorizontalOf(TextAnchor a) {
    return static_cast<HorizontalAlign>(static_cast<int>(a) % 3);
}
// 0 upper, 1 middle, 2 lower.
[[nodiscard]] constexpr int VerticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

struct TextStyle {
    int fontSize = 32;  // pixels
    FontStyle fontStyle = FontStyle::Normal;
    // Lines longer than this many pixels wrap at spaces; 0 breaks lines only at '\n'.
    int wrapWidth = 0;
    // Where the text sits in its box; its horizontal part also aligns the lines of a multi-line
    // text.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
