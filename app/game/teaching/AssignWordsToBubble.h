#pragma once
// AssignWordsToBubble: writes on a colour bubble's word label the display name of the sign that
// the bubble's colour stands for in the level being played ("last_selected_level"), when the
// bubble first becomes active. A pool holds bubbles of one colour, so a pooled bubble keeps the
// word of its first activation.
//
// Words of 7 or more characters are set at LongWordFontSize; shorter ones keep the label's own
// size. Either way a word wider than `fitWidth` shrinks until it fits (never below
// `minFontSize`), and a word of several parts breaks at its spaces first, so that every word stays
// inside its bubble. The outline copies, when set, follow the label's text and size.
//
// A bubble taken from its pool shows its word again (the waiting bubble at the launcher hides it
// after that, until it is shot), so a bubble that went back to its pool while it waited does not
// come back to the board without its word.
//
// A colour the level does not use, a colour without a sign or a sign without a display name
// leaves the label empty. Main thread only.
#include <string>
#include <vector>

#include "app/game/common/BubbleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

struct LevelInfo;

class AssignWordsToBubble : public engine::Component {
public:
    // Font size of a long word, in world units (a bubble is one unit across).
    static constexpr float LongWordFontSize = 0.18f;
    // Display names of this many characters or more get LongWordFontSize.
    static constexpr int LongWordLength = 7;

    // The text label of the bubble's word canvas.
    engine::Ref<engine::Label> wordText;
    // Copies of the label drawn around it as an outline.
    std::vector<engine::Ref<engine::Label>> outline;
    // Canvas units of the word canvas in one world unit.
    float canvasUnitsPerWorldUnit = 100;
    // The box the word must fit in (its lines at most fitWidth wide), and the smallest size it
    // may shrink to, in canvas units.
    float fitWidth = 86;
    float fitHeight = 70;
    int minFontSize = 12;

    // The word for a bubble of that colour in that level: its sign's display name, or empty.
    [[nodiscard]] static std::string WordFor(const LevelInfo* info, ColorBubbleType colour);
    // Characters of a text (code points of its UTF-8).
    [[nodiscard]] static int CharacterCount(const std::string& text);
    // The font size a word gets, in canvas units, starting from the label's own size.
    [[nodiscard]] int FontSizeFor(const std::string& word, int templateSize) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // Every part of the word between spaces fits a line, and the wrapped word fits the box.
    [[nodiscard]] bool Fits(const std::string& word, int size, bool bold) const;

    int templateFontSize = 0;
};

}  // namespace game
