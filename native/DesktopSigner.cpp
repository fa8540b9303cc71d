/*
 * Turns a held digit key into a vocabulary index and paints the matching numbered list over a
 * frame. HeldChoice fetches the key array through the current reader and lets HeldDigit search it,
 * then converts the digit from 1-based to 0-based. The same index, passed as the chosen one,
 * selects the highlighted line in DrawChoices, so both sides must use the same vocabulary order.
 * The reader is shared by the whole process and can be swapped through atomics.
 */
#include "native/DesktopSigner.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>

namespace native {
namespace {

// USB keyboard usage ids, which the window library's scancodes follow: the top row's 1 to 9, and
// the keypad's.
constexpr int TopRowOne = 0x1E;
constexpr int KeypadOne = 0x59;

DesktopSigner::KeyboardReader ProcessReader() {
    // The lookup runs once, at the first call, and its outcome is kept even when it is null; a
    // window library loaded after that is not picked up.
    static const auto reader = reinterpret_cast<DesktopSigner::KeyboardReader>(
        dlsym(RTLD_DEFAULT, "SDL_GetKeyboardState"));
    return reader;
}

std::atomic<DesktopSigner::KeyboardReader> replaced{nullptr};
// A separate flag is needed because null is a valid replacement: it stands for a process with no
// keyboard.
std::atomic<bool> isReplaced{false};

}  // namespace

int DesktopSigner::HeldDigit(const std::uint8_t* keys, int count) {
    if (keys == nullptr) {
        return 0;
    }
    // Both keys of a digit are tried before the next digit, so keypad 3 wins over top-row 5. For
    // digit 3 the codes are 0x20 and 0x5B; a code beyond the array's length is skipped.
    for (int digit = 1; digit <= MaxChoices; ++digit) {
        for (int first : {TopRowOne, KeypadOne}) {
            const int code = first + digit - 1;
            if (code < count && keys[code] != 0) {
                return digit;
            }
        }
    }
    return 0;
}

int DesktopSigner::HeldChoice(std::size_t vocabularySize) {
    const KeyboardReader reader = Reader();
    if (reader == nullptr) {
        return -1;
    }
    int count = 0;
    const std::uint8_t* keys = reader(&count);
    const int digit = HeldDigit(keys, count);
    if (digit == 0 || static_cast<std::size_t>(digit) > vocabularySize) {
        return -1;
    }
    return digit - 1;
}

DesktopSigner::KeyboardReader DesktopSigner::Reader() {
    return isReplaced ? replaced.load() : ProcessReader();
}

void DesktopSigner::SetReader(KeyboardReader reader) {
    // The pointer is stored before the flag, so a thread that sees the flag set also sees the new
    // reader.
    replaced = reader;
    isReplaced = true;
}

std::string_view DesktopSigner::ChoiceText(std::string_view label) {
    // The last colon counts, so "a:b:c" shows "c". The result is a view into the label and must
    // not outlive it.
    const auto colon = label.rfind(':');
    return colon == std::string_view::npos ? label : label.substr(colon + 1);
}

void DesktopSigner::DrawChoices(const PixelCanvas& canvas,
                                const std::vector<std::string>& vocabulary, int chosen,
                                bool mirrored) {
    const int lines = static_cast<int>(std::min<std::size_t>(vocabulary.size(), MaxChoices));
    if (lines == 0 || canvas.width <= 0 || canvas.height <= 0) {
        return;
    }
    std::vector<std::string> texts;
    std::size_t longest = 0;
    for (int i = 0; i < lines; ++i) {
        texts.push_back(std::to_string(i + 1) + " " +
                        std::string(ChoiceText(vocabulary[static_cast<std::size_t>(i)])));
        longest = std::max(longest, texts.back().size());
    }
    // As large as fits: a line is the glyph height and three font pixels of space.
    constexpr int LinePixels = BitmapFont::GlyphHeight + 3;
    // On a 640 x 480 canvas with three lines, the longest of 7 characters, the margin is 30,
    // byHeight is 420 / 30 = 14 and byWidth is 580 / 42 = 13. The scale is then 13, a line takes
    // 130 pixels and the first text starts at 58.
    const int margin = canvas.height / 16;
    const int byHeight = (canvas.height - 2 * margin) / (lines * LinePixels);
    const int byWidth =
        (canvas.width - 2 * margin) / std::max(1, static_cast<int>(longest) * BitmapFont::Advance);
    const int scale = std::clamp(std::min(byHeight, byWidth), 1, 16);
    const int lineHeight = LinePixels * scale;
    const int top = (canvas.height - lines * lineHeight) / 2 + scale;

    canvas.Shade(0, 0, canvas.width, canvas.height, {0, 0, 0, 255}, 150);
    for (int i = 0; i < lines; ++i) {
        const std::string& text = texts[static_cast<std::size_t>(i)];
        const int width = BitmapFont::TextWidth(text, scale);
        // Mirrored text hugs the right edge, which the viewer of the flipped picture sees as the
        // left.
        const int x = mirrored ? canvas.width - margin - width : margin;
        const int y = top + i * lineHeight;
        const bool isChosen = i == chosen;
        if (isChosen) {
            // The band covers one font pixel above the glyphs, their seven rows and one below,
            // leaving a gap of one before the next band.
            canvas.Shade(0, y - scale, canvas.width, lineHeight - scale, {255, 200, 40, 255}, 200);
        }
        BitmapFont::Draw(canvas, x, y, scale, text,
                         isChosen ? Rgba{20, 20, 20, 255} : Rgba{255, 255, 255, 255}, mirrored);
    }
}

}  // namespace native
