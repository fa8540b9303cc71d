/*
 * Chooses a bubble's word and a font size at which it fits, then writes both to the label and its
 * outline copies. Awake records the label's own size before Start overwrites it. Start goes from
 * colour to sign to display name, and FontSizeFor then tries sizes downwards through Fits. The
 * text is set only in Start, while OnEnable makes the word canvas and the sprite visible again at
 * each activation.
 */
#include "app/game/teaching/AssignWordsToBubble.h"

#include <algorithm>
#include <cmath>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/teaching/StoredLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiText.h"

namespace game {

std::string AssignWordsToBubble::WordFor(const LevelInfo* info, ColorBubbleType colour) {
    if (!info) return {};
    const std::optional<std::string> sign = info->SignOfColor(colour);
    if (!sign) return {};
    return catalogue::PatcherUtility::GetSignDisplayName(*sign).value_or("");
}

int AssignWordsToBubble::CharacterCount(const std::string& text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as é counts once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool AssignWordsToBubble::Fits(const std::string& word, int size, bool bold) const {
    // Wrapping breaks a word too long for a line inside the word, so each part between spaces
    // must fit a line by itself.
    size_t start = 0;
    while (start <= word.size()) {
        // After the last space find gives npos, which min turns into the word's length; start then
        // becomes size + 1 and the loop ends.
        const size_t end = std::min(word.find(' ', start), word.size());
        if (end > start &&
            engine::UiText::Measure(word.substr(start, end - start), size, bold).x > fitWidth)
            return false;
        start = end + 1;
    }
    return engine::UiText::Measure(word, size, bold, fitWidth).y <= fitHeight;
}

int AssignWordsToBubble::FontSizeFor(const std::string& word, int templateSize) const {
    int size = templateSize;
    // With 100 canvas units per world unit a long word starts at 0.18 * 100 = 18, whatever
    // templateSize is.
    if (CharacterCount(word) >= LongWordLength)
        size = static_cast<int>(std::lround(LongWordFontSize * canvasUnitsPerWorldUnit));
    const bool bold = wordText ? wordText->bold : false;
    // A word that fits at no size ends at minFontSize, and a starting size already at or below
    // that is returned without measuring.
    for (; size > minFontSize; --size)
        if (Fits(word, size, bold)) break;
    return size;
}

void AssignWordsToBubble::Awake() {
    if (engine::Label* label = wordText.Get()) templateFontSize = label->fontSize;
}

void AssignWordsToBubble::OnEnable() {
    if (auto* bubble = GetComponent<ColorBubble>()) {
        if (engine::SceneObject* canvas = bubble->wordCanvas.Get()) canvas->SetActive(true);
        if (engine::SpriteRenderer* second = bubble->sprite.Get()) second->SetEnabled(true);
    }
}

void AssignWordsToBubble::Start() {
    engine::Label* label = wordText.Get();
    const auto* bubble = GetComponent<ColorBubble>();
    if (!label || !bubble) return;
    const std::shared_ptr<const LevelInfo> info = StoredLevel::Info();
    const std::string word = WordFor(info.get(), bubble->Type);
    // templateFontSize is still 0 if wordText was empty when Awake ran; the label's present size
    // is used then.
    const int size = FontSizeFor(word, templateFontSize > 0 ? templateFontSize : label->fontSize);
    // Labels are laid out when they are drawn, so the word is in place for the bubble's first
    // picture.
    label->text = word;
    label->fontSize = size;
    for (const engine::Ref<engine::Label>& copy : outline) {
        if (engine::Label* l = copy.Get()) {
            l->text = word;
            l->fontSize = size;
        }
    }
}

}  // namespace game
