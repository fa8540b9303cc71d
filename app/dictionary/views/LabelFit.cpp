/*
 * Keeps a label's font size matched to its box by trying sizes from the largest down. LateUpdate
 * compares the text and box with those of the last fit and measures only on a difference, so an
 * unchanged label costs little per frame. A change of bold or of the size limits alone is not
 * noticed and needs a call to Fit().
 */
#include "app/dictionary/views/LabelFit.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace dictionary {
namespace {

// Measured and drawn sizes round differently; a hair of slack keeps a fitting word from wrapping.
constexpr float Slack = 2;

// Each word is measured alone first, because the height test by itself would accept a word that
// had been broken across lines.
bool Fits(std::string_view text, bool bold, engine::Vec2 box, int size) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) {
            const std::string word(text.substr(start, end - start));
            if (engine::UiText::Measure(word, size, bold).x + Slack > box.x) return false;
        }
        start = end + 1;
    }
    return engine::UiText::Measure(std::string(text), size, bold, box.x - Slack).y <= box.y;
}

}  // namespace

int LabelFit::FittingSize(std::string_view text, bool bold, engine::Vec2 box, int maxFontSize,
                          int minFontSize) {
    // The lower limit is kept at 1 or more and never above the maximum. With 28 and 16 the loop
    // tests 28 down to 17, and 16 is returned untested.
    const int smallest = std::max(1, std::min(minFontSize, maxFontSize));
    for (int size = std::max(maxFontSize, smallest); size > smallest; --size)
        if (Fits(text, bold, box, size)) return size;
    return smallest;
}

void LabelFit::Awake() {
    if (!label) label = GetComponent<engine::Label>();
}

void LabelFit::LateUpdate() {
    engine::Label* l = label.Get();
    engine::RectTransform* rect = l ? l->GetRectTransform() : nullptr;
    if (!rect) return;
    const engine::Rect box = rect->GetRect();
    // The stored box starts at -1 by -1, so the first check fits even an empty text.
    if (l->text == fittedText && box.width == fittedBox.x && box.height == fittedBox.y) return;
    Fit();
}

void LabelFit::Fit() {
    engine::Label* l = label.Get();
    engine::RectTransform* rect = l ? l->GetRectTransform() : nullptr;
    if (!rect) return;
    const engine::Rect box = rect->GetRect();
    fittedText = l->text;
    fittedBox = {box.width, box.height};
    l->fontSize = FittingSize(l->text, l->bold, fittedBox, maxFontSize, minFontSize);
}

}  // namespace dictionary
