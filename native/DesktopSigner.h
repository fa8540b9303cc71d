#pragma once
// Signing at a desktop, where there is neither a camera nor a sign model: the person names the
// sign they make. While a recognition pipeline captures with a vocabulary, its preview lists the
// vocabulary as numbered choices, and a digit key held in the app's window chooses that sign for
// the next recognition. The keys come from the keyboard state of the window library the host
// process has loaded (SDL2's SDL_GetKeyboardState, found by name in the process), so the host
// needs to know nothing of this; a process without one shows the choices but takes none.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "native/BitmapFont.h"

namespace native {

class DesktopSigner {
public:
    static constexpr int MaxChoices = 9;
    // Reads the keyboard: an array indexed by scancode, non-zero while that key is held.
    using KeyboardReader = const std::uint8_t* (*)(int* count);

    // The digit 1 to 9 held on the top row or the keypad, the lowest when several are; 0 when none.
    [[nodiscard]] static int HeldDigit(const std::uint8_t* keys, int count);
    // The vocabulary index that the held digit chooses, or -1 when no digit within the first
    // `vocabularySize` choices is held (or there is no keyboard to read).
    [[nodiscard]] static int HeldChoice(std::size_t vocabularySize);
    // The reader in use: the process's window library unless replaced (tests); null when none.
    [[nodiscard]] static KeyboardReader Reader();
    static void SetReader(KeyboardReader reader);

    // What a choice shows for a recogniser label: the class after the dataset ("zanth:cat" shows
    // "cat").
    [[nodiscard]] static std::string_view ChoiceText(std::string_view label);
    // Draws the numbered choices over the frame, the chosen one (-1: none) highlighted. With
    // `mirrored` the text is laid out for a preview shown as a mirror image.
    static void DrawChoices(const PixelCanvas& canvas, const std::vector<std::string>& vocabulary,
                            int chosen, bool mirrored);
};

}  // namespace native
