#pragma once
// BubbleWords: gives the colour bubbles of a game scene their words. WithWord wraps a colour
// bubble template: each copy gets, on its word canvas ("WordCanvas", below the visual), a small
// world-space canvas one bubble across with the word in white bold over a dark outline, and an
// AssignWordsToBubble that writes the word when the bubble first shows, plus a BubbleWordFade
// that fades the word with its bubble. AddTo wraps the template of every colour pool of a pool
// registry; call it before the pools make their copies.
#include "engine/core/Template.h"

namespace game {

class BubblePool;

class BubbleWords {
public:
    // Canvas units across the word canvas, which spans one world unit (one bubble).
    static constexpr float CanvasUnits = 100;
    // The size of a word shorter than the long-word length, in canvas units (0.24 of a bubble).
    static constexpr int WordFontSize = 24;
    // Drawn over the bubble, its second sprite and its cover.
    static constexpr int WordSortingOrder = 3;
    // How far the outline copies sit from the word, in canvas units.
    static constexpr float OutlineOffset = 1.6f;

    BubbleWords() = delete;

    // The template with the word added; null stays null.
    [[nodiscard]] static engine::TemplateRef WithWord(engine::TemplateRef colourBubble);
    static void AddTo(BubblePool& pools);
};

}  // namespace game
