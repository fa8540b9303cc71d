#pragma once
// A small built-in 5 x 7 pixel font for what the stand-in writes into its preview frames: capital
// letters, digits and a little punctuation (lower case is drawn as capitals; anything else as a
// blank). The library links no text renderer of its own.
#include <cstdint>
#include <string_view>

namespace native {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// An RGBA picture in memory, rows from the top; drawing outside it is clipped.
struct PixelCanvas {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;

    void Fill(int x, int y, int w, int h, Rgba colour) const;
    // Blends `colour` over the rectangle with the given opacity (0 to 255).
    void Shade(int x, int y, int w, int h, Rgba colour, int opacity) const;
};

class BitmapFont {
public:
    static constexpr int GlyphWidth = 5;
    static constexpr int GlyphHeight = 7;
    // A glyph's advance, in font pixels: its width and one pixel of space.
    static constexpr int Advance = GlyphWidth + 1;

    // Width in canvas pixels of `text` at `scale` canvas pixels per font pixel.
    [[nodiscard]] static int TextWidth(std::string_view text, int scale);
    // Draws `text` with its top-left corner at (x, y). With `mirrored` the text is drawn as its
    // mirror image about its own vertical centre line, so that it reads correctly in a picture
    // that is shown mirrored.
    static void Draw(const PixelCanvas& canvas, int x, int y, int scale, std::string_view text,
                     Rgba colour, bool mirrored);
};

}  // namespace native
